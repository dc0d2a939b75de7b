/*
 * Turns a tile's state into changes of one image. Each call gets the image through Icon and does
 * nothing when there is none.
 */
#include "game/screens/board/TileView.h"

#include "engine/assets/FieldTable.h"
#include "engine/assets/Resources.h"
#include "engine/core/Node.h"
#include "engine/render/Sprite.h"

namespace game {

engine::Image* TileView::Icon() {
    // A found image is kept for later calls; when none is found nothing is stored, so the next
    // call looks again.
    if (!icon && node()) {
        if (auto* image = node()->GetComponent<engine::Image>()) icon = engine::Ref(image);
    }
    return icon.Get();
}

void TileView::ShowPicture(const Picture& picture) {
    engine::Image* image = Icon();
    if (!image) return;
    if (!picture) {
        // No picture clears the sprite, or the previous one would stay visible.
        image->SetSprite(std::shared_ptr<engine::Sprite>());
        return;
    }
    // The path joins atlas and sprite name: "a" and "b" give "a#b".
    image->SetSprite(engine::Resources::Load<engine::Sprite>(picture->atlas + "#" + picture->name,
                                                             engine::AssetType::Sprite));
}

void TileView::ShowColor(engine::Color color) {
    if (engine::Image* image = Icon()) image->color = color;
}

void TileView::SetHitArea(bool on) {
    if (engine::Image* image = Icon()) image->raycastTarget = on;
}

void TileView::DescribeFields(engine::FieldTable<TileView>& f) {
    f.Ref("icon", &TileView::icon);
}

}  // namespace game
