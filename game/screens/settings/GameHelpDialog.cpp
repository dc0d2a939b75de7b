#include "game/screens/settings/GameHelpDialog.h"

#include "engine/assets/FieldTable.h"
#include "game/services/EntryPoints.h"

namespace ui {

void GameHelpDialog::Show() {
    if (Open(kPath)) game::EntryPoints::PlayEffect("Audio/dialog");
}

void GameHelpDialog::OnCloseClick() {
    Close();
}

void GameHelpDialog::OnUIClose() {
    InfoDialog::OnUIClose();
    game::EntryPoints::PlayEffect("Audio/dialog");
}

void GameHelpDialog::DescribeFields(engine::FieldTable<GameHelpDialog>& f) {
    f.Method("OnCloseClick", &GameHelpDialog::OnCloseClick);
}

}  // namespace ui
