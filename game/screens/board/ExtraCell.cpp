/*
 * Keeps the add button in step with the tray: OnEnable reads the tray's length, and the "AddCell"
 * event hides the button later. A click opens AddSquareBarDialog, whose reward triggers that
 * event.
 */
#include "game/screens/board/ExtraCell.h"

#include "engine/assets/FieldTable.h"
#include "game/puzzle/DataController.h"
#include "game/screens/board/AddSquareBarDialog.h"
#include "game/services/GameEvents.h"

namespace game {

void ExtraCell::OnEnable() {
    // Read anew on each enable, since an "AddCell" sent while the cell was disabled went unheard.
    if (engine::Node* add = Add.Get())
        add->SetActive(DataController::Instance()->Puzzle().TrayLength() < 8);
    // The listener is this cell's while it is enabled (removed in OnDisable).
    listener_ = GameEvents::Register("AddCell", [this] {
        if (engine::Node* add = Add.Get()) add->SetActive(false);
    });
}

void ExtraCell::OnDisable() {
    GameEvents::Remove(listener_);
    listener_ = 0;
}

void ExtraCell::OnAddClick() {
    if (DataController::Instance()->Puzzle().TrayLength() <= 7) AddSquareBarDialog::Show();
}

void ExtraCell::DescribeFields(engine::FieldTable<ExtraCell>& f) {
    f.Ref("Add", &ExtraCell::Add);
    f.Method("OnAddClick", &ExtraCell::OnAddClick);
}

}  // namespace game
