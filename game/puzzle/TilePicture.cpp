/*
 * Reads a picture set's atlas JSON through the asset system and turns the named entries of its
 * "sprites" array into shared, read-only pictures. A parse error is caught and logged here, so a
 * caller checks the size of the list instead of handling an exception.
 */
#include "game/puzzle/TilePicture.h"

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "json/JArray.h"
#include "json/JObject.h"
#include "json/JsonException.h"

namespace game {

std::string PictureSet::AtlasPath(int setIndex) {
    return "Atlas/SquareSprite_" + std::to_string(setIndex);
}

std::vector<Picture> PictureSet::Load(int setIndex) {
    std::vector<Picture> out;
    const std::string path = AtlasPath(setIndex);
    auto text = engine::Assets::ReadText(path, std::vector<std::string_view>{".json"});
    if (!text) return out;
    try {
        auto root = kitbase::json::JObject::Parse(*text);
        if (!root) throw kitbase::json::JsonException("no JSON object");
        kitbase::json::JToken sprites = (*root)["sprites"];
        const int n = sprites.IsArray() ? sprites.Count() : 0;
        for (int i = 0; i < n; ++i) {
            kitbase::json::JToken sprite = sprites[i];
            auto name = sprite.IsObject() ? sprite["name"].GetString() : std::nullopt;
            if (!name) continue;
            // The index counts the pictures kept, not the JSON entries: if entry 1 of 3 has no
            // name, entries 0 and 2 get indexes 0 and 1.
            out.push_back(std::make_shared<const TilePicture>(
                TilePicture{path, *name, static_cast<int>(out.size())}));
        }
    } catch (const kitbase::json::JsonException& e) {
        engine::Log::Error("[Tiles] the atlas \"" + path + "\" does not read: " + e.what());
        out.clear();
    }
    return out;
}

bool PictureSet::Exists(int setIndex) {
    return engine::Assets::Exists(AtlasPath(setIndex), std::vector<std::string_view>{".json"});
}

}  // namespace game
