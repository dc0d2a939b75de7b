#pragma once
// A downloaded bundle: a zip archive whose top-level entries are asset files ("AlphaBg.json",
// "AlphaBg.png") and scenes ("Level.scene"). Assets are made from an entry's bytes by the
// engine's loader for the entry's extension, so a bundle can hold anything the packaged assets
// can. Archives come from downloads: a malformed, truncated or oversized one opens as none or
// loads nothing, with one log line, and never crashes.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Resources.h"

typedef struct zip zip_t;

namespace kitbase {

class AssetBundle {
  public:
    // Entries larger than this are refused (a zip bomb cannot exhaust memory).
    static constexpr uint64_t kMaxEntrySize = 256ull * 1024 * 1024;

    // Opens the archive held in bytes; nullptr (logged with `source`, the file it came from)
    // when they are no readable zip archive.
    static std::shared_ptr<AssetBundle> LoadFromMemory(std::vector<uint8_t> bytes,
                                                       std::string_view source);
    ~AssetBundle();
    AssetBundle(const AssetBundle&) = delete;
    AssetBundle& operator=(const AssetBundle&) = delete;

    // The asset whose top-level entry is named `name` plus an extension (the exact spelling
    // first, then ignoring ASCII case), made by the loader of `type` for that extension;
    // `assetPath` is the path the asset is known by. nullptr (with one log line) when missing,
    // unreadable or of another type; nullptr without a line once unloaded.
    std::shared_ptr<engine::Asset> LoadAsset(std::string_view name, engine::AssetType type,
                                             std::string_view assetPath);
    // The top-level ".scene" entries, as stored.
    std::vector<std::string> GetAllScenePaths() const;
    const std::vector<std::string>& EntryNames() const { return entries_; }

    // Closes the archive; assets loaded from it stay alive. Later loads give nullptr.
    void Unload();
    bool IsLoaded() const { return archive_ != nullptr; }

  private:
    struct Private {};

  public:
    explicit AssetBundle(Private) {}

  private:
    std::vector<uint8_t> bytes_;  // the archive reads from here until Unload
    zip_t* archive_ = nullptr;
    std::string source_;
    std::vector<std::string> entries_;  // entry names, by index
};

}  // namespace kitbase
