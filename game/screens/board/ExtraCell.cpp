#include "game/screens/board/ExtraCell.h"

#include "game/puzzle/DataController.h"
#include "game/screens/board/AddSquareBarDialog.h"
#include "game/services/GameEvents.h"

namespace game {

void ExtraCell::OnEnable() {
    if (engine::Node* add = Add.Get())
        add->SetActive(DataController::Instance()->Puzzle().TrayLength() < 8);
    engine::Ref<ExtraCell> self(this);
    listener_ = GameEvents::Register("AddCell", [self] {
        if (!self) return;
        if (engine::Node* add = self->Add.Get()) add->SetActive(false);
    });
}

void ExtraCell::OnDisable() {
    GameEvents::Remove(listener_);
    listener_ = 0;
}

void ExtraCell::OnAddClick() {
    if (DataController::Instance()->Puzzle().TrayLength() <= 7) AddSquareBarDialog::Show();
}

}  // namespace game
