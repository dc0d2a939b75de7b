#pragma once
// Where the UI utilities load fonts, sprites and atlases by path: the one place that moves to
// the localized loader of the resource manager once that exists.

#include <memory>
#include <string_view>

#include "engine/render/Atlas.h"
#include "engine/render/Font.h"
#include "engine/render/Sprite.h"

namespace kitbase::ui {

class UIAssetLoader {
  public:
    static std::shared_ptr<engine::Font> LoadFont(std::string_view path);
    static std::shared_ptr<engine::Sprite> LoadSprite(std::string_view path);
    static std::shared_ptr<engine::Atlas> LoadAtlas(std::string_view path);
};

}  // namespace kitbase::ui
