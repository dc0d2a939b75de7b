#include "game/screens/board/FingerOperation.h"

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

}  // namespace game
