/*
 * Hands the pointer events on to the matching methods of the referenced cell without their event
 * data; when the reference gives null, the event is dropped.
 */
#include "game/screens/board/FingerOperation.h"

#include "engine/assets/FieldTable.h"

namespace game {

void FingerOperation::OnPointerEnter(engine::PointerEventData&) {
    if (SquareCell* c = cell.Get()) c->OnPointEnter();
}

void FingerOperation::OnPointerExit(engine::PointerEventData&) {
    if (SquareCell* c = cell.Get()) c->OnPointExit();
}

void FingerOperation::OnPointerClick(engine::PointerEventData&) {
    if (SquareCell* c = cell.Get()) c->OnPointClick();
}

void FingerOperation::DescribeFields(engine::FieldTable<FingerOperation>& f) {
    f.Ref("cell", &FingerOperation::cell);
}

}  // namespace game
