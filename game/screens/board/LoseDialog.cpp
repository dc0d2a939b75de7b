/*
 * Ends a lost level and offers the ways out of it. Show opens the dialog and then settles the
 * level: the game-end interstitial, the cleared started and in-game flags, the elapsed time as a
 * statistic, and the save. The buttons leave through home or restart PlayedLevel, so a lost level
 * of another mode is replayed in that mode.
 */
#include "game/screens/skins/ThemeDialog.h"
#include "game/screens/board/LoseDialog.h"

#include <string>

#include "client/StatEvent.h"
#include "engine/assets/FieldTable.h"
#include "framework/util/Tools.h"
#include "game/audio/AudioManager.h"
#include "game/puzzle/DataController.h"
#include "game/screens/board/GameController.h"
#include "game/screens/daily/SpinDialog.h"
#include "game/services/Services.h"

namespace game {

void LoseDialog::Show() {
    DataController* data = DataController::Instance();
    // Without a dialog nothing is settled: no interstitial, no statistic, no save, and both flags
    // keep their values.
    if (!Open(kPath)) return;
    GameEndInter("lose");
    data->SetGameStart(false);
    data->SetInGame(false);
    gameclient::StatEvent::Level_Failed.Trigger(kitbase::json::JObject{
        {LevelKey(), "Time:" + kitbase::Tools::FloatText(data->Gametime())}});
    Services::SaveServices();  // the level has ended: its result is on disk
}

void LoseDialog::OnUIShow(const kitbase::ui::UIArgs& args) {
    LevelDialog::OnUIShow(args);
    AudioManager::PlayEffect("Audio/lose");
    if (engine::Node* spin = spinButton.Get()) spin->SetActive(true);
    if (engine::Node* theme = themeButton.Get()) theme->SetActive(true);
}

void LoseDialog::OnHomeClick() {
    // A second tap while the dialog closes must not leave the level twice.
    if (IsClosing()) return;
    GameController::GoHome();
}

void LoseDialog::OnAgainClick() {
    if (IsClosing()) return;
    StartLevel(PlayedLevel());
}

void LoseDialog::OnSpinClick() {
    ui::SpinDialog::Show();
}

void LoseDialog::OnThemeClick() {
    ThemeDialog::Show();
}

void LoseDialog::DescribeFields(engine::FieldTable<LoseDialog>& f) {
    f.Ref("spinButton", &LoseDialog::spinButton);
    f.Ref("themeButton", &LoseDialog::themeButton);
    f.Method("OnHomeClick", &LoseDialog::OnHomeClick);
    f.Method("OnAgainClick", &LoseDialog::OnAgainClick);
    f.Method("OnSpinClick", &LoseDialog::OnSpinClick);
    f.Method("OnThemeClick", &LoseDialog::OnThemeClick);
}

}  // namespace game
