#pragma once
// PathUtil::GetResourcePath: the part of a file path below its nearest "...Resources" folder
// ("Assets/Game/Resources/UI/Win.json" -> "UI/Win"), with '/' separators, or nullopt when no
// folder within 100 levels up ends with "Resources". Without withExt the extension of the last
// component is removed (a dot in a folder name is kept).

#include <optional>
#include <string>
#include <string_view>

namespace kitbase::ui {

class PathUtil {
  public:
    static std::optional<std::string> GetResourcePath(std::string_view path, bool withExt);
};

}  // namespace kitbase::ui
