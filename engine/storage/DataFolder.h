#pragma once
// The persistent data folder: saves, downloads, patches, service files and logs live under it.

#include <filesystem>
#include <optional>
#include <string>

namespace engine {

class DataFolder {
  public:
    // The folder in use (Resolve() unless SetPath was called); created on first use.
    static std::filesystem::path Path();
    // Uses this folder from now on (the --data-dir value); created on the next Path().
    static void SetPath(std::filesystem::path folder);
    // The folder a --data-dir value selects: the value when given and non-empty, else
    // $XDG_DATA_HOME/tilestack (only when absolute), else ~/.local/share/tilestack.
    static std::filesystem::path Resolve(const std::optional<std::string>& flagValue = {});
};

}  // namespace engine
