/*
 * Moves a pointer node toward the current item's focus position each frame; SetData chooses the
 * item and Awake makes the instance reachable through Ins().
 */
#include "framework/focus/FocusFinger.h"

#include <algorithm>

#include "engine/assets/FieldTable.h"
#include "engine/core/Node.h"
#include "engine/core/Time.h"

namespace kitbase::focus {

engine::Ref<FocusFinger> FocusFinger::ins_;

void FocusFinger::DescribeFields(engine::FieldTable<FocusFinger>& f) {
    f.Ref("traContent", &FocusFinger::traContent);
}

void FocusFinger::Awake() {
    ins_ = engine::Ref<FocusFinger>(this);
    if (!traContent) traContent = engine::Ref<engine::Node>(node());
}

void FocusFinger::OnDestroy() {
    // A newer finger may have replaced this one, and its entry must survive.
    if (ins_.Get() == this) ins_.Reset();
}

void FocusFinger::SetData(FocusItem* item) {
    if (!node()->ActiveSelf()) node()->SetActive(true);
    _item = engine::Ref<FocusItem>(item);
}

void FocusFinger::SetPositionDir(engine::Vec2 world) {
    if (engine::Node* n = traContent.Get()) n->SetWorldPosition(world);
}

void FocusFinger::Update() {
    FocusItem* item = _item.Get();
    engine::Node* n = traContent.Get();
    if (!item || !n) return;
    const engine::Vec2 target = item->GetFocusPos(false);
    if (item->UseLerpEffect) {
        // The share of the remaining way: 0.3 at 0.02 s. The clamp keeps a slow frame from
        // overshooting.
        const float t = std::clamp(15.0f * engine::Time::UnscaledDeltaTime(), 0.0f, 1.0f);
        const engine::Vec2 p = n->WorldPosition();
        n->SetWorldPosition({p.x + (target.x - p.x) * t, p.y + (target.y - p.y) * t});
    } else {
        n->SetWorldPosition(target);
        // The jump is used up, so the next frame glides again.
        item->UseLerpEffect = true;
    }
}

}  // namespace kitbase::focus
