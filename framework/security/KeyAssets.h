#pragma once
// Reads the packaged key assets: "<name>.json" holding {"key": "...", "iv": "..."}, taken from
// the engine's packaged assets only (downloaded patch files never replace a key). Each asset is
// read once and kept, per assets root. The values are secrets of the build; nothing here logs
// them or puts them in an error message.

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
    // The asset, read on the first call and kept afterwards. Throws KeyAssetError when it is
    // missing, is not a JSON object, lacks a string "key" or "iv", or the name is not a plain
    // relative asset name. A failed read is not kept, so the next call tries again.
    static KeyAsset Load(std::string_view name);

    // Tests: read key assets from this folder instead of the engine's packaged assets root
    // (empty: back to the engine's). Drops every kept asset.
    static void SetAssetsRoot(std::filesystem::path root);
    // The folder key assets come from: the test override, else engine::Assets::Root().
    static std::filesystem::path AssetsRoot();
};

}  // namespace kitbase::security
