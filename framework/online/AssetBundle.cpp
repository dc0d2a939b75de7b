/*
 * Opens a zip archive held in memory and makes engine assets from its entries. LoadFromMemory
 * takes the bytes over, opens the archive on them and records the entry names. LoadAsset picks
 * entries by name and hands their unpacked bytes to the engine's loader until one gives an asset.
 * The archive reads from the bundle's own buffer, so Unload closes it before the bytes go; the
 * recorded names remain afterwards.
 */
#include "framework/online/AssetBundle.h"

#include <zip.h>

#include <algorithm>

#include "engine/core/Log.h"

namespace kitbase {
namespace {

std::string Lower(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

// "AlphaBg.json" -> ("AlphaBg", ".json"); the extension is empty without a dot.
std::pair<std::string_view, std::string_view> SplitName(std::string_view entry) {
    const size_t dot = entry.rfind('.');
    // A leading dot belongs to the name: ".json" has no extension, while "a.b.png" splits into
    // "a.b" and ".png".
    if (dot == std::string_view::npos || dot == 0) return {entry, {}};
    return {entry.substr(0, dot), entry.substr(dot)};
}

bool IsTopLevel(std::string_view entry) {
    return !entry.empty() && entry.find('/') == std::string_view::npos &&
           entry.find('\\') == std::string_view::npos;
}

}  // namespace

std::shared_ptr<AssetBundle> AssetBundle::LoadFromMemory(std::vector<uint8_t> bytes,
                                                         std::string_view source) {
    auto bundle = std::make_shared<AssetBundle>(Private{});
    // The bytes must be in their final place before the source is created, because the source
    // refers to this buffer without copying it. The 0 passed below leaves the memory with the
    // bundle.
    bundle->bytes_ = std::move(bytes);
    bundle->source_ = std::string(source);
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* src =
        zip_source_buffer_create(bundle->bytes_.data(), bundle->bytes_.size(), 0, &error);
    zip_t* archive = src ? zip_open_from_source(src, ZIP_RDONLY | ZIP_CHECKCONS, &error) : nullptr;
    if (!archive) {
        engine::Log::Error("[ResManager] " + bundle->source_ +
                           " is no readable bundle: " + zip_error_strerror(&error));
        // Opening takes the source over only when it succeeds; after a failure it is still ours to
        // free.
        if (src) zip_source_free(src);
        zip_error_fini(&error);
        return nullptr;
    }
    zip_error_fini(&error);
    bundle->archive_ = archive;
    const zip_int64_t count = zip_get_num_entries(archive, 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        const char* name = zip_get_name(archive, static_cast<zip_uint64_t>(i), 0);
        // Positions in entries_ must equal archive indexes, as LoadAsset uses them for both. An
        // entry without a name therefore stays in the list as an empty string.
        bundle->entries_.emplace_back(name ? name : "");
    }
    return bundle;
}

AssetBundle::~AssetBundle() {
    Unload();
}

// Can be called repeatedly, so the destructor may follow an explicit Unload.
void AssetBundle::Unload() {
    if (archive_) zip_discard(archive_);  // read-only: nothing to write back
    archive_ = nullptr;
    bytes_.clear();
    bytes_.shrink_to_fit();
}

std::vector<std::string> AssetBundle::GetAllScenePaths() const {
    std::vector<std::string> out;
    for (const auto& entry : entries_) {
        if (IsTopLevel(entry) && Lower(SplitName(entry).second) == ".scene") out.push_back(entry);
    }
    return out;
}

std::shared_ptr<engine::Asset> AssetBundle::LoadAsset(std::string_view name, engine::AssetType type,
                                                      std::string_view assetPath) {
    if (!archive_) return nullptr;
    // Exact spellings first, then the others, each group in archive order.
    std::vector<size_t> candidates;
    const std::string lowerName = Lower(name);
    // Asked for "alphabg" with "AlphaBg.json" and "alphabg.png" in the archive, the first pass
    // takes the png and the second adds the json.
    for (int pass = 0; pass < 2; ++pass) {
        for (size_t i = 0; i < entries_.size(); ++i) {
            if (!IsTopLevel(entries_[i])) continue;
            const std::string_view stem = SplitName(entries_[i]).first;
            const bool exact = stem == name;
            if (pass == 0 ? exact : (!exact && Lower(stem) == lowerName)) candidates.push_back(i);
        }
    }
    for (const size_t index : candidates) {
        const std::string& entry = entries_[index];
        zip_stat_t st;
        zip_stat_init(&st);
        // An entry that cannot be read ends the whole search. Only a loader that makes no asset
        // from intact bytes moves on to the next candidate.
        if (zip_stat_index(archive_, index, 0, &st) != 0 || !(st.valid & ZIP_STAT_SIZE)) {
            engine::Log::Error("[ResManager] " + source_ + ": cannot read entry " + entry);
            return nullptr;
        }
        // Checked before the buffer is allocated, since the size comes from the archive itself.
        if (st.size > kMaxEntrySize) {
            engine::Log::Error("[ResManager] " + source_ + ": entry " + entry + " is too large");
            return nullptr;
        }
        zip_file_t* file = zip_fopen_index(archive_, index, 0);
        if (!file) {
            engine::Log::Error("[ResManager] " + source_ + ": cannot open entry " + entry + ": " +
                               zip_strerror(archive_));
            return nullptr;
        }
        std::vector<uint8_t> data(static_cast<size_t>(st.size));
        size_t got = 0;
        bool failed = false;
        // Read to the end so that the CRC check at the end of the entry runs.
        for (;;) {
            uint8_t extra;
            // Once data is full, one more byte is requested. A result of 0 means the entry ends at
            // its stated size; a byte that does arrive means it is longer, which counts as damage.
            uint8_t* into = got < data.size() ? data.data() + got : &extra;
            const size_t want = got < data.size() ? data.size() - got : 1;
            const zip_int64_t n = zip_fread(file, into, want);
            if (n < 0 || (n > 0 && got >= data.size())) {
                failed = true;
                break;
            }
            if (n == 0) break;
            got += static_cast<size_t>(n);
        }
        // Copied before zip_fclose, which frees the handle that the error text belongs to.
        const std::string reason = failed ? zip_file_strerror(file) : "";
        zip_fclose(file);
        if (failed || got != data.size()) {
            engine::Log::Error("[ResManager] " + source_ + ": entry " + entry +
                               " is damaged: " + (failed ? reason : "short read"));
            return nullptr;
        }
        const std::string ext = std::string(SplitName(entry).second);
        if (auto asset = engine::Resources::LoadFromBytes(assetPath, ext, data, type)) return asset;
    }
    engine::Log::Error("[ResManager] " + source_ + " holds no " + engine::AssetTypeName(type) +
                       " asset " + std::string(name));
    return nullptr;
}

}  // namespace kitbase
