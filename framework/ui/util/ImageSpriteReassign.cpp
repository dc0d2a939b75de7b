#include "framework/ui/util/ImageSpriteReassign.h"

#include "engine/assets/FieldTable.h"
#include "engine/core/Node.h"
#include "framework/ui/util/UIAssetLoader.h"

namespace kitbase::ui {

void ImageSpriteReassign::Awake() {
    if (!image) image = engine::Ref<engine::Image>(node()->GetComponent<engine::Image>());
    engine::Image* target = image.Get();
    if (!target) return;
    std::shared_ptr<engine::Sprite> sprite;
    if (atlasPath.empty()) {
        sprite = UIAssetLoader::LoadSprite(spriteName);
    } else if (auto atlas = UIAssetLoader::LoadAtlas(atlasPath)) {
        sprite = atlas->GetSprite(spriteName);
    }
    target->SetSprite(sprite);
    if (sprite && autoResize) target->SetNativeSize();
}

void ImageSpriteReassign::DescribeFields(engine::FieldTable<ImageSpriteReassign>& f) {
    f.String("atlasPath", &kitbase::ui::ImageSpriteReassign::atlasPath);
    f.String("spriteName", &kitbase::ui::ImageSpriteReassign::spriteName);
}

}  // namespace kitbase::ui
