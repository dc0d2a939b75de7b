#pragma once
// Reads the packaged key assets: "<assets root>/<name>.json" holding {"key": "...", "iv": "..."}.
// The values are secrets of the build; nothing here logs them or puts them in an error message.
//
// This is the one place that knows where packaged assets live and how the file is parsed, so it
// is what changes when the engine's packaged-asset reader and the JSON library take over.

#include <filesystem>
#include <string>
#include <string_view>

namespace kitbase::security {

struct KeyAsset {
    std::string key;
    std::string iv;
};

class KeyAssets {
  public:
    // Loads the asset afresh on every call. Throws KeyAssetError when it is missing, malformed,
    // lacks a string "key" or "iv", or the name is not a plain relative asset name.
    static KeyAsset Load(std::string_view name);

    // The folder of packaged assets. Empty (the default) means: $TILESTACK_ASSETS when set,
    // else the source tree's assets folder.
    static void SetAssetsRoot(std::filesystem::path root);
    static std::filesystem::path AssetsRoot();
};

}  // namespace kitbase::security
