/*
 * Builds an atlas from sidecar JSON and the PNG sheet it names. FromJson gets the sheet's bytes
 * through the caller's reader, makes one texture, and checks each entry before adding a sprite
 * that shares that texture. A failed check gives up the whole atlas, so a caller gets a complete
 * one or nullptr. GetSprite later looks names up through an index into the ordered list.
 */
#include "engine/render/Atlas.h"

#include "engine/core/Log.h"
#include "json/Json.h"

namespace engine {
namespace {

using kitbase::json::JToken;

bool Fail(std::string_view what, const std::string& why) {
    Log::Warning("[Atlas] " + std::string(what) + ": " + why);
    return false;
}

}  // namespace

// A plain text search, without parsing: both quoted keys may stand anywhere, at any depth. A match
// is only a hint, and FromJson still makes the real checks.
bool Atlas::LooksLikeAtlas(std::string_view json) {
    return json.find("\"sprites\"") != std::string_view::npos &&
           json.find("\"texture\"") != std::string_view::npos;
}

std::shared_ptr<Atlas> Atlas::FromJson(std::string_view json, const SheetReader& readSheet,
                                       std::string_view what) {
    std::optional<JToken> root;
    try {
        root = JToken::Parse(json);
    } catch (const std::exception& e) {
        Fail(what, std::string("bad JSON: ") + e.what());
        return nullptr;
    }
    if (!root || !root->IsObject()) {
        Fail(what, "not a JSON object");
        return nullptr;
    }
    const JToken& r = *root;
    auto sheetName = r["texture"].GetString();
    const JToken list = r["sprites"];
    if (!sheetName || sheetName->empty() || !list.IsArray()) {
        Fail(what, "needs \"texture\" and \"sprites\"");
        return nullptr;
    }
    auto bytes = readSheet(*sheetName);
    if (!bytes) {
        Fail(what, "sheet " + *sheetName + " not found");
        return nullptr;
    }
    auto texture = Texture::FromPng(*bytes, *sheetName);
    if (!texture) return nullptr;

    auto atlas = std::make_shared<Atlas>();
    atlas->texture_ = texture;
    const int count = list.Count();
    for (int i = 0; i < count; ++i) {
        const JToken s = list[i];
        auto name = s["name"].GetString();
        auto x = s["x"].GetInt(), y = s["y"].GetInt(), w = s["w"].GetInt(), h = s["h"].GetInt();
        const std::string where = "sprite " + std::to_string(i);
        if (!name || name->empty() || !x || !y || !w || !h) {
            Fail(what, where + " needs name, x, y, w, h");
            return nullptr;
        }
        PixelRect rect{*x, *y, *w, *h};
        // A rectangle may touch the far edge: on a sheet 64 wide, x 48 with w 16 ends at 64 and
        // passes, while w 17 is refused.
        if (rect.x < 0 || rect.y < 0 || rect.w <= 0 || rect.h <= 0 ||
            rect.x + rect.w > texture->Width() || rect.y + rect.h > texture->Height()) {
            Fail(what, "\"" + *name + "\" leaves the sheet");
            return nullptr;
        }
        SpriteBorder border;
        const JToken b = s["border"];
        if (b.IsArray()) {
            if (b.Count() != 4) {
                Fail(what, "\"" + *name + "\" border needs 4 numbers");
                return nullptr;
            }
            border = {b[0].OptFloat(0), b[1].OptFloat(0), b[2].OptFloat(0), b[3].OptFloat(0)};
            // Opposite borders must leave some middle to stretch: with w 10, left 4 and right 5
            // pass, 5 and 5 do not.
            if (border.left < 0 || border.bottom < 0 || border.right < 0 || border.top < 0 ||
                border.left + border.right >= rect.w || border.bottom + border.top >= rect.h) {
                Fail(what, "\"" + *name + "\" border does not fit");
                return nullptr;
            }
        }
        if (atlas->byName_.count(*name)) {
            Fail(what, "\"" + *name + "\" appears twice");
            return nullptr;
        }
        // The size is read before push_back, so it is the index the new sprite is about to get: 0
        // for the first.
        atlas->byName_[*name] = atlas->sprites_.size();
        atlas->sprites_.push_back(std::make_shared<Sprite>(*name, texture, rect, border));
    }
    return atlas;
}

// The map is keyed by std::string, so the view is copied for the lookup. The returned pointer
// shares ownership and stays valid after the atlas is gone.
std::shared_ptr<Sprite> Atlas::GetSprite(std::string_view name) const {
    auto it = byName_.find(std::string(name));
    return it == byName_.end() ? nullptr : sprites_[it->second];
}

}  // namespace engine
