/*
 * Turns an asset path into a cached asset: the type selects the loaders, the file's extension must
 * suit one of them, and that loader makes the asset. One process-wide state holds the ordered
 * loader list and the cache, and it has no lock, so calls must not overlap across threads. Load
 * goes from cache to loader candidates, file lookup, read and loader; LoadFromBytes shares only
 * the choice of loader and leaves the cache alone.
 */
#include "engine/assets/Resources.h"

#include <algorithm>
#include <exception>
#include <map>
#include <utility>

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/storage/FileUtil.h"

namespace engine {
namespace {

struct LoaderEntry {
    AssetType type;
    // Lower case with the dot, as in ".png": a file's extension is lowered and then compared
    // exactly, so an upper-case entry here would never match.
    std::vector<std::string> extensions;
    Resources::Loader loader;
};

struct ResourcesState {
    std::vector<LoaderEntry> loaders;
    // The key holds the type asked for, not the type found: one file loaded as Any and as Text is
    // kept as two separate assets.
    std::map<std::pair<std::string, AssetType>, std::shared_ptr<Asset>> cache;
};

std::shared_ptr<Asset> LoadText(std::string_view, std::string_view,
                                std::span<const uint8_t> bytes) {
    return std::make_shared<TextAsset>(std::vector<uint8_t>(bytes.begin(), bytes.end()));
}

void AddTextLoader(ResourcesState& s) {
    s.loaders.push_back({AssetType::Text, {".json", ".txt", ".bytes"}, LoadText});
}

ResourcesState& State() {
    // Built on first use, so a registration made during static initialisation finds it ready. The
    // text loader goes into the local s because calling State() inside this initialiser would
    // re-enter it.
    static ResourcesState state = [] {
        ResourcesState s;
        AddTextLoader(s);
        return s;
    }();
    return state;
}

// Any-type lookups try the typed loaders first, the text loader last.
std::vector<const LoaderEntry*> Candidates(AssetType type) {
    // These pointers go into the loaders vector, so a loader must not register or reset loaders
    // while Load is walking the list.
    std::vector<const LoaderEntry*> out;
    for (const auto& e : State().loaders)
        if (type == AssetType::Any ? e.type != AssetType::Text : e.type == type) out.push_back(&e);
    if (type == AssetType::Any)
        for (const auto& e : State().loaders)
            if (e.type == AssetType::Text) out.push_back(&e);
    return out;
}

std::string LowerExtension(const std::filesystem::path& file) {
    std::string ext = file.extension().string();
    for (char& c : ext)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return ext;
}

// Files are found whatever the case of their path, so "UI/AlphaBG" and "UI/AlphaBg" share one
// cache entry; the part after '#' (a sprite's name) keeps its case.
std::string CacheKey(std::string_view path) {
    std::string key(path);
    // Without a '#', find gives npos and min falls back to the whole length. "UI/Common#Panel"
    // becomes "ui/common#Panel".
    const size_t end = std::min(key.size(), key.find('#'));
    for (size_t i = 0; i < end; ++i)
        if (key[i] >= 'A' && key[i] <= 'Z') key[i] = static_cast<char>(key[i] - 'A' + 'a');
    return key;
}

}  // namespace

const char* AssetTypeName(AssetType type) {
    switch (type) {
        case AssetType::Any:
            return "any";
        case AssetType::Text:
            return "text";
        case AssetType::Texture:
            return "texture";
        case AssetType::Sprite:
            return "sprite";
        case AssetType::Atlas:
            return "atlas";
        case AssetType::Font:
            return "font";
        case AssetType::Template:
            return "template";
        case AssetType::Audio:
            return "audio";
    }
    return "?";
}

void Resources::RegisterLoader(AssetType type, std::vector<std::string> extensions, Loader loader) {
    auto& loaders = State().loaders;
    for (auto it = loaders.begin(); it != loaders.end(); ++it) {
        if (it->type == type) {
            // Replacing a type also moves it to the end of the list, which changes when an Any
            // lookup tries it.
            loaders.erase(it);
            break;
        }
    }
    loaders.push_back({type, std::move(extensions), std::move(loader)});
    // Cached assets may come from the replaced loader, and an Any lookup may now be answered by
    // the new one.
    State().cache.clear();
}

bool Resources::HasLoader(AssetType type) {
    for (const auto& e : State().loaders)
        if (e.type == type) return true;
    return false;
}

std::shared_ptr<Asset> Resources::Load(std::string_view path, AssetType type) {
    auto key = std::make_pair(CacheKey(path), type);
    auto& cache = State().cache;
    if (auto it = cache.find(key); it != cache.end()) return it->second;

    // "File#name" names a part of a file (a sprite of an atlas): the file is found by the part
    // before '#', the loader gets the whole path.
    const std::string_view filePath = path.substr(0, path.find('#'));
    for (const LoaderEntry* entry : Candidates(type)) {
        std::vector<std::string_view> exts(entry->extensions.begin(), entry->extensions.end());
        auto file = Assets::Find(filePath, exts);
        if (!file) continue;
        // A file found under its own name must still be of a kind this loader reads.
        std::string ext = LowerExtension(*file);
        bool known = false;
        for (const auto& e : entry->extensions) known = known || e == ext;
        if (!known) continue;
        auto bytes = FileUtil::ReadFile(*file);
        if (!bytes) continue;
        std::shared_ptr<Asset> asset;
        // Example: a .json file holding {"name": 3} makes the template loader throw; an Any load
        // logs that and goes on to the text loader, which accepts whatever bytes it gets.
        if (type == AssetType::Any) {
            // A table that merely looks like a template must still load as text.
            try {
                asset = entry->loader(path, ext, *bytes);
            } catch (const std::exception& e) {
                Log::Verbose("[Resources] " + std::string(path) + " is no " +
                             AssetTypeName(entry->type) + ": " + e.what());
                continue;
            }
        } else {
            asset = entry->loader(path, ext, *bytes);  // typed loads report why they failed
        }
        if (!asset) continue;
        asset->SetPath(std::string(path));
        // Only successes are cached; a path that gave nullptr is searched for again on the next
        // call.
        cache[key] = asset;
        return asset;
    }
    return nullptr;
}

std::shared_ptr<Asset> Resources::LoadFromBytes(std::string_view path, std::string_view extension,
                                                std::span<const uint8_t> bytes, AssetType type) {
    std::string ext(extension);
    for (char& c : ext)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    for (const LoaderEntry* entry : Candidates(type)) {
        for (const auto& e : entry->extensions) {
            if (e != ext) continue;
            auto asset = entry->loader(path, ext, bytes);
            if (asset) asset->SetPath(std::string(path));
            return asset;
        }
    }
    // Reached only when no candidate lists the extension; a matching loader has already ended the
    // call above, even with nullptr.
    Log::Warning("[Resources] no " + std::string(AssetTypeName(type)) + " loader reads \"" + ext +
                 "\" files (" + std::string(path) + ")");
    return nullptr;
}

void Resources::ClearCache() {
    State().cache.clear();
}

void Resources::ResetLoaders() {
    State().loaders.clear();
    State().cache.clear();
    // Has to be repeated here, since State() adds the text loader only once, when it is first
    // built.
    AddTextLoader(State());
}

}  // namespace engine
