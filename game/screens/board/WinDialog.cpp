/*
 * Ends a won level and offers the ways on. Show passes the star count through the dialog's
 * arguments to OnUIShowArgs, which lights the stars and sets up the buttons. Show also settles the
 * level: interstitial, cleared flags, the time statistic and the save. Again and next both start
 * from PlayedLevel, so they stay in the mode that was played.
 */
#include "game/screens/skins/ThemeDialog.h"
#include "game/screens/board/WinDialog.h"

#include <string>

#include "client/StatEvent.h"
#include "engine/assets/FieldTable.h"
#include "framework/util/Tools.h"
#include "game/audio/AudioManager.h"
#include "game/puzzle/DataController.h"
#include "game/screens/board/GameController.h"
#include "game/screens/daily/SpinDialog.h"
#include "game/screens/settings/EvaluateDialog.h"
#include "game/services/Services.h"

namespace game {

void WinDialog::Show(int star) {
    DataController* data = DataController::Instance();
    // A dialog that cannot open leaves the level unsettled: the flags stay as they are, and
    // nothing is reported or saved.
    if (!Open(kPath, kitbase::ui::UIArgs(star))) return;
    GameEndInter("win");
    data->SetGameStart(false);
    data->SetInGame(false);
    gameclient::StatEvent::Level_Success.Trigger(kitbase::json::JObject{
        {LevelKey(), "Time:" + kitbase::Tools::FloatText(data->Gametime())}});
    Services::SaveServices();  // the level has ended: its result is on disk
}

void WinDialog::OnUIShowArgs(const kitbase::ui::UIArgs& args) {
    auto [s] = args.As<int>();
    star = s;
    DataController* data = DataController::Instance();
    const int level = PlayedLevel();
    AudioManager::PlayEffect("Audio/win");
    // The evaluation prompt follows the tile game's progress, so a win in another mode does not
    // raise it.
    if (!Other()) {
        // The profile has recorded the tile board's win, and its unlocks, when the puzzle
        // decided it.
        if (data->ShouldEvaluate()) {
            ui::EvaluateDialog::Show();
            data->ChangeEvaluteLevel();
        }
    }
    for (size_t i = 0; i < stars.size(); ++i) {
        // Each node is set on or off, so nothing remains from an earlier show: with star = 2 the
        // indexes 0 and 1 are on and 2 is off, and with 0 all are off.
        if (engine::Node* n = stars[i].Get()) n->SetActive(static_cast<int>(i) < star);
    }
    // The last level has nothing after it: with a count of 100, level 99 shows the button and
    // level 100 hides it.
    if (engine::Node* next = nextButton.Get())
        next->SetActive(level < GameController::LevelCount());
    if (engine::Node* spin = spinButton.Get()) spin->SetActive(true);
    if (engine::Node* theme = themeButton.Get()) theme->SetActive(true);
}

void WinDialog::OnHomeClick() {
    if (IsClosing()) return;
    GameController::GoHome();
}

void WinDialog::OnAgainClick() {
    if (IsClosing()) return;
    StartLevel(PlayedLevel());
}

void WinDialog::OnNextClick() {
    // A second tap while the dialog closes must not start another level.
    if (IsClosing()) return;
    StartLevel(PlayedLevel() + 1);
}

void WinDialog::OnSpinClick() {
    ui::SpinDialog::Show();
}

void WinDialog::OnThemeClick() {
    ThemeDialog::Show();
}

// The star count is not listed, as it comes with each show's arguments and not from the template.
void WinDialog::DescribeFields(engine::FieldTable<WinDialog>& f) {
    f.Ref("nextButton", &WinDialog::nextButton);
    f.Ref("spinButton", &WinDialog::spinButton);
    f.Ref("themeButton", &WinDialog::themeButton);
    f.List("stars", &WinDialog::stars);
    f.Method("OnHomeClick", &WinDialog::OnHomeClick);
    f.Method("OnAgainClick", &WinDialog::OnAgainClick);
    f.Method("OnNextClick", &WinDialog::OnNextClick);
    f.Method("OnSpinClick", &WinDialog::OnSpinClick);
    f.Method("OnThemeClick", &WinDialog::OnThemeClick);
}

}  // namespace game
