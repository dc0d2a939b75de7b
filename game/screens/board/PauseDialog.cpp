/*
 * Pauses the running level and decides what its closing leads to. Show stops the level and sets
 * the pause flag; OnUIShowArgs keeps the showInter argument for later and fills the texts and
 * buttons. Resume merely closes the dialog, and OnUIClose does the real work of resuming and of
 * trying the interstitial. Home and again set leaving_ first, which makes OnUIClose skip all of
 * that.
 */
#include "game/screens/skins/ThemeDialog.h"
#include "game/screens/board/PauseDialog.h"

#include <string>

#include "client/Client.h"
#include "client/ClientConfig.h"
#include "engine/assets/FieldTable.h"
#include "engine/core/Clock.h"
#include "framework/localization/LocalizedUtil.h"
#include "game/audio/AudioManager.h"
#include "game/puzzle/DataController.h"
#include "game/screens/board/GameController.h"
#include "game/screens/daily/SpinDialog.h"
#include "game/screens/settings/HelpDialog.h"
#include "game/services/MiscConfig.h"
#include "game/services/Services.h"

namespace game {

namespace {

int InterPauseCD() {
    gameclient::Client* client = gameclient::Client::Ins();
    return client && client->Config ? client->Config->InterPauseCD
                                    : PauseDialog::kDefaultInterPauseCD;
}

}  // namespace

void PauseDialog::Show(bool showInter) {
    // The flag travels in the arguments because Show is static; OnUIShowArgs reads it back as the
    // same single bool.
    if (!Open(kPath, kitbase::ui::UIArgs(showInter))) return;
    DataController* data = DataController::Instance();
    data->SetGameStart(false);
    data->SetPause(true);
    AudioManager::PlayEffect("Audio/dialog");
}

void PauseDialog::OnUIShowArgs(const kitbase::ui::UIArgs& args) {
    auto [inter] = args.As<bool>();
    showInter = inter;
    // Cleared at each show, so that an earlier leave through the same object cannot suppress this
    // resume.
    leaving_ = false;
    const int level = DataController::Instance()->PlayedLevel();
    if (engine::Text* t = title.Get())
        t->SetText(kitbase::localization::LocalizedUtil::T("UI_GAMEBOARD_ONUISHOWARGS", level));
    if (engine::Text* c = getcoin.Get()) {
        std::string coins = "+";  // appended: GCC 12 misreports "literal" + string (-Wrestrict)
        coins += std::to_string(MiscConfig::AdToCoin);
        c->SetText(std::move(coins));
    }
    if (engine::Node* n = coinButton.Get()) n->SetActive(false);
    if (engine::Node* n = themeButton.Get()) n->SetActive(true);
    if (engine::Node* n = helpButton.Get()) n->SetActive(true);
    if (engine::Node* n = spinButton.Get()) n->SetActive(true);
}

void PauseDialog::OnUIClose() {
    LevelDialog::OnUIClose();
    // The player is leaving the level, so it must not start running behind the home screen.
    if (leaving_) return;
    DataController* data = DataController::Instance();
    ResumeLevel();
    data->SetPause(false);
    AudioManager::PlayEffect("Audio/dialog");
    const int64_t now = engine::Clock::Current().NowUnixSeconds();
    // PauseInterStamp is the earliest time of the next interstitial. With 300 seconds between them
    // and a close at 1000 it becomes 1300: a close at 1299 stops here, one at 1300 goes on.
    if (!showInter || now < data->PauseInterStamp) return;
    // Copied into the callback in place of the dialog, which is closing and may be gone when the
    // interstitial ends.
    const uint64_t game = data->GameId();
    // The interstitial closes later: the level resumes only if it is still the one paused.
    if (Services::Ad && Services::Ad->ShowInter("ReturnGame", [game] {
            DataController* d = DataController::Instance();
            if (d->GameId() == game && d->IsInGame() && !AnyOpen()) d->SetGameStart(true);
        })) {
        // ResumeLevel may have started the level above; it is held again while the interstitial is
        // up, and the callback releases it.
        data->SetGameStart(false);
    }
    data->PauseInterStamp = now + InterPauseCD();
}

void PauseDialog::OnResumeClick() {
    CloseSelf();
}

void PauseDialog::OnHomeClick() {
    if (IsClosing()) return;
    // Set before GoHome, so that an OnUIClose it causes already sees the leave.
    leaving_ = true;
    DataController::Instance()->SetPause(false);
    GameController::GoHome();
}

void PauseDialog::OnAgainClick() {
    if (IsClosing()) return;
    leaving_ = true;
    // Read before GoHome, while the level being left is still the current one.
    const int level = DataController::Instance()->PlayedLevel();
    GameController::GoHome();
    GameController::StartLevel(GameController::ClampLevel(level));
}

void PauseDialog::OnThemeClick() {
    ThemeDialog::Show();
}
void PauseDialog::OnHelpClick() {
    ui::HelpDialog::Show();
}
void PauseDialog::OnSpinClick() {
    ui::SpinDialog::Show();
}

void PauseDialog::DescribeFields(engine::FieldTable<PauseDialog>& f) {
    f.Ref("title", &PauseDialog::title);
    f.Ref("getcoin", &PauseDialog::getcoin);
    f.Ref("coinButton", &PauseDialog::coinButton);
    f.Ref("themeButton", &PauseDialog::themeButton);
    f.Ref("helpButton", &PauseDialog::helpButton);
    f.Ref("spinButton", &PauseDialog::spinButton);
    f.Method("OnResumeClick", &PauseDialog::OnResumeClick);
    f.Method("OnHomeClick", &PauseDialog::OnHomeClick);
    f.Method("OnAgainClick", &PauseDialog::OnAgainClick);
    f.Method("OnThemeClick", &PauseDialog::OnThemeClick);
    f.Method("OnHelpClick", &PauseDialog::OnHelpClick);
    f.Method("OnSpinClick", &PauseDialog::OnSpinClick);
}

}  // namespace game
