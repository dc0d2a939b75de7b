#include "framework/security/KeyAssets.h"

#include <map>
#include <mutex>
#include <optional>
#include <utility>

#include "engine/assets/Assets.h"
#include "engine/storage/FileUtil.h"
#include "json/JObject.h"
#include "json/JsonException.h"
#include "framework/security/SecurityError.h"

namespace kitbase::security {

namespace {

struct KeyState {
    std::mutex mutex;
    std::filesystem::path overrideRoot;
    std::map<std::pair<std::string, std::string>, KeyAsset> kept;  // (root, name)
};

KeyState& State() {
    static KeyState state;
    return state;
}

// Key(name) is public: keep every name inside the assets folder.
bool IsPlainAssetName(std::string_view name) {
    if (!engine::Assets::IsSafePath(name)) return false;
    if (name.find('\\') != std::string_view::npos) return false;
    for (const auto& part : std::filesystem::path(name)) {
        if (part == ".") return false;
    }
    return true;
}

std::optional<std::string> ReadAssetText(const std::filesystem::path& overrideRoot,
                                         std::string_view name) {
    static constexpr std::string_view kJson[] = {".json"};
    if (overrideRoot.empty()) return engine::Assets::ReadText(name, kJson);
    std::filesystem::path file = overrideRoot / name;
    file += ".json";
    return engine::FileUtil::ReadTextFile(file);
}

KeyAsset Parse(std::string_view text, std::string_view name) {
    const std::string shown(name);
    std::optional<json::JObject> object;
    try {
        object = json::JObject::Parse(text);
    } catch (const json::JsonException&) {
        // The parser's message may quote the text; the text is a secret.
    }
    if (!object) throw KeyAssetError("key asset \"" + shown + "\" is not a JSON object");
    auto key = (*object)["key"].GetString();
    auto iv = (*object)["iv"].GetString();
    if (!key || !iv)
        throw KeyAssetError("key asset \"" + shown + "\" lacks a string \"key\" or \"iv\"");
    return KeyAsset{std::move(*key), std::move(*iv)};
}

}  // namespace

void KeyAssets::SetAssetsRoot(std::filesystem::path root) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.overrideRoot = std::move(root);
    s.kept.clear();
}

std::filesystem::path KeyAssets::AssetsRoot() {
    {
        auto& s = State();
        std::lock_guard lock(s.mutex);
        if (!s.overrideRoot.empty()) return s.overrideRoot;
    }
    return engine::Assets::Root();
}

KeyAsset KeyAssets::Load(std::string_view name) {
    if (!IsPlainAssetName(name)) throw KeyAssetError("invalid key asset name");
    auto& s = State();
    std::filesystem::path overrideRoot;
    {
        std::lock_guard lock(s.mutex);
        overrideRoot = s.overrideRoot;
    }
    const std::filesystem::path root = overrideRoot.empty() ? engine::Assets::Root() : overrideRoot;
    auto id = std::make_pair(root.string(), std::string(name));
    {
        std::lock_guard lock(s.mutex);
        if (auto it = s.kept.find(id); it != s.kept.end()) return it->second;
    }
    auto text = ReadAssetText(overrideRoot, name);
    if (!text) throw KeyAssetError("key asset \"" + std::string(name) + "\" not found");
    KeyAsset asset = Parse(*text, name);
    std::lock_guard lock(s.mutex);
    s.kept.emplace(std::move(id), asset);
    return asset;
}

}  // namespace kitbase::security
