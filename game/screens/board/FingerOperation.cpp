#include "game/screens/board/FingerOperation.h"

#include "engine/assets/FieldTable.h"
#include "engine/core/Node.h"
#include "framework/focus/FocusManager.h"

namespace game {

void FingerOperation::OnPointerEnter(engine::PointerEventData&) {
    if (SquareCell* c = cell.Get()) c->OnPointEnter();
}

void FingerOperation::OnPointerExit(engine::PointerEventData&) {
    if (SquareCell* c = cell.Get()) c->OnPointExit();
}

void FingerOperation::OnPointerClick(engine::PointerEventData&) {
    if (SquareCell* c = cell.Get(); c && c->OnPointClick()) PassFocusOn();
}

// Not back to the screen's first control: the player goes on among the tiles.
void FingerOperation::PassFocusOn() {
    using kitbase::focus::FocusItem;
    auto* manager = kitbase::focus::FocusManager::Existing();
    FocusItem* current = manager && manager->Enable() ? manager->CurrentFocusItem() : nullptr;
    if (!current || current->node() != node()) return;
    const engine::Vec2 from = current->GetFocusPos(true);
    FocusItem* best = nullptr;
    float bestDistance = 0.0f;
    for (FocusItem* item : manager->CurrentFocusItems()) {
        if (item == current || !item->IsActive() || !item->node()->GetComponent<FingerOperation>())
            continue;
        const engine::Vec2 at = item->GetFocusPos(true);
        const float d = (at.x - from.x) * (at.x - from.x) + (at.y - from.y) * (at.y - from.y);
        if (!best || d < bestDistance) {
            best = item;
            bestDistance = d;
        }
    }
    if (best) manager->Focus(best);
}

void FingerOperation::DescribeFields(engine::FieldTable<FingerOperation>& f) {
    f.Ref("cell", &FingerOperation::cell);
}

}  // namespace game
