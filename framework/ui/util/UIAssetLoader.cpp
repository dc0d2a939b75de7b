#include "framework/ui/util/UIAssetLoader.h"

#include "engine/assets/Resources.h"

namespace kitbase::ui {

std::shared_ptr<engine::Font> UIAssetLoader::LoadFont(std::string_view path) {
    if (path.empty()) return nullptr;
    return engine::Resources::Load<engine::Font>(path, engine::AssetType::Font);
}

std::shared_ptr<engine::Sprite> UIAssetLoader::LoadSprite(std::string_view path) {
    if (path.empty()) return nullptr;
    return engine::Resources::Load<engine::Sprite>(path, engine::AssetType::Sprite);
}

std::shared_ptr<engine::Atlas> UIAssetLoader::LoadAtlas(std::string_view path) {
    if (path.empty()) return nullptr;
    return engine::Resources::Load<engine::Atlas>(path, engine::AssetType::Atlas);
}

}  // namespace kitbase::ui
