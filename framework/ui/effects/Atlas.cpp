#include "framework/ui/effects/Atlas.h"

#include <algorithm>

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/render/Atlas.h"

namespace kitbase::ui {
namespace {

struct Sheet {
    std::vector<std::shared_ptr<engine::Sprite>> sprites;
    std::vector<std::string> names;
};

bool LoadSheet(std::string_view path, Sheet& out) {
    auto sheet = engine::Resources::Load<engine::Atlas>(path, engine::AssetType::Atlas);
    if (!sheet) {
        engine::Log::Error("no sprite atlas at \"" + std::string(path) + "\"");
        return false;
    }
    for (const auto& sprite : sheet->Sprites()) {
        out.sprites.push_back(sprite);
        out.names.push_back(sprite->Name());
    }
    return true;
}

}  // namespace

SpriteMap BuildSpriteMap(const std::vector<std::shared_ptr<engine::Sprite>>& sprites,
                         const std::vector<std::string>& names) {
    SpriteMap map;
    const size_t n = std::max(sprites.size(), names.size());
    for (size_t i = 0; i < n; ++i) {
        const std::string name = i < names.size() ? names[i] : std::string();
        if (i >= sprites.size() || !sprites[i]) {
            engine::Log::Error("null sprite for " + name);
            continue;
        }
        if (i >= names.size()) {
            engine::Log::Error("null sprite for " + name);  // a sprite without a name is unreachable
            continue;
        }
        map.try_emplace(name, sprites[i]);
    }
    return map;
}

std::shared_ptr<Atlas> Atlas::Load(std::string_view path) {
    Sheet sheet;
    if (!LoadSheet(path, sheet)) return nullptr;
    auto atlas = std::make_shared<Atlas>();
    atlas->SpriteAtlas = std::string(path);
    atlas->Sprites = std::move(sheet.sprites);
    atlas->SpriteNames = std::move(sheet.names);
    atlas->Dics = BuildSpriteMap(atlas->Sprites, atlas->SpriteNames);
    atlas->built_ = true;
    return atlas;
}

std::shared_ptr<engine::Sprite> Atlas::GetSprite(std::string_view name) {
    if (!built_) {
        Dics = BuildSpriteMap(Sprites, SpriteNames);
        built_ = true;
    }
    auto it = Dics.find(std::string(name));
    return it == Dics.end() ? nullptr : it->second;
}

AtlasPro::AtlasPro(std::string spriteAtlas, std::vector<std::shared_ptr<engine::Sprite>> sprites,
                   std::vector<std::string> spriteNames)
    : spriteAtlas_(std::move(spriteAtlas)),
      sprites_(std::move(sprites)),
      spriteNames_(std::move(spriteNames)),
      dict_(BuildSpriteMap(sprites_, spriteNames_)) {}

std::shared_ptr<AtlasPro> AtlasPro::Load(std::string_view path) {
    Sheet sheet;
    if (!LoadSheet(path, sheet)) return nullptr;
    return std::make_shared<AtlasPro>(std::string(path), std::move(sheet.sprites),
                                      std::move(sheet.names));
}

std::shared_ptr<engine::Sprite> AtlasPro::GetSprite(std::string_view name) const {
    auto it = dict_.find(std::string(name));
    return it == dict_.end() ? nullptr : it->second;
}

}  // namespace kitbase::ui
