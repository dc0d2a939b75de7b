/*
 * Opens and closes the rules page, with the same sound both ways.
 */
#include "game/screens/settings/GameHelpDialog.h"

#include "engine/assets/FieldTable.h"
#include "game/audio/AudioManager.h"

namespace ui {

void GameHelpDialog::Show() {
    if (Open(kPath)) game::AudioManager::PlayEffect("Audio/dialog");
}

void GameHelpDialog::OnCloseClick() {
    Close();
}

// The sound is played here and not in OnCloseClick, so it does not depend on the button.
void GameHelpDialog::OnUIClose() {
    InfoDialog::OnUIClose();
    game::AudioManager::PlayEffect("Audio/dialog");
}

void GameHelpDialog::DescribeFields(engine::FieldTable<GameHelpDialog>& f) {
    f.Method("OnCloseClick", &GameHelpDialog::OnCloseClick);
}

}  // namespace ui
