#include "game/screens/board/PauseDialog.h"

#include <string>

#include "engine/core/Clock.h"
#include "game/puzzle/DataController.h"
#include "game/screens/board/GameController.h"
#include "game/screens/common/LaterParts.h"
#include "game/screens/common/PlatformCalls.h"
#include "game/audio/AudioManager.h"
#include "game/services/MiscConfig.h"

namespace game {

void PauseDialog::Show(bool showInter) {
    if (!Open(kPath, kitbase::ui::UIArgs(showInter))) return;
    DataController* data = DataController::Instance();
    data->SetGameStart(false);
    data->SetPause(true);
    AudioManager::PlayEffect("Audio/dialog");
}

void PauseDialog::OnUIShowArgs(const kitbase::ui::UIArgs& args) {
    auto [inter] = args.As<bool>();
    showInter = inter;
    leaving_ = false;
    const int level = DataController::Instance()->PlayedLevel();
    if (engine::Text* t = title.Get())
        t->SetText(LocalizeFormat("UI_GAMEBOARD_ONUISHOWARGS", std::to_string(level)));
    if (engine::Text* c = getcoin.Get()) {
        std::string coins = "+";  // appended: GCC 12 misreports "literal" + string (-Wrestrict)
        coins += std::to_string(MiscConfig::AdToCoin);
        c->SetText(std::move(coins));
    }
    if (engine::Node* n = coinButton.Get()) n->SetActive(false);
    if (engine::Node* n = themeButton.Get()) n->SetActive(LaterParts::HasTheme());
    if (engine::Node* n = helpButton.Get()) n->SetActive(LaterParts::HasHelp());
    if (engine::Node* n = spinButton.Get()) n->SetActive(LaterParts::HasSpin());
}

void PauseDialog::OnUIClose() {
    LevelDialog::OnUIClose();
    if (leaving_) return;
    DataController* data = DataController::Instance();
    ResumeLevel();
    data->SetPause(false);
    AudioManager::PlayEffect("Audio/dialog");
    const int64_t now = engine::Clock::Current().NowUnixSeconds();
    if (!showInter || now < data->PauseInterStamp) return;
    const uint64_t game = data->GameId();
    if (AdServiceShowInter("ReturnGame", [game] {
            DataController* d = DataController::Instance();
            if (d->GameId() == game && d->IsInGame() && !AnyOpen()) d->SetGameStart(true);
        })) {
        data->SetGameStart(false);
    }
    data->PauseInterStamp = now + ConfigInt("InterPauseCD", kDefaultInterPauseCD);
}

void PauseDialog::OnResumeClick() {
    CloseSelf();
}

void PauseDialog::OnHomeClick() {
    if (IsClosing()) return;
    leaving_ = true;
    DataController::Instance()->SetPause(false);
    GameController::GoHome();
}

void PauseDialog::OnAgainClick() {
    if (IsClosing()) return;
    leaving_ = true;
    const int level = DataController::Instance()->PlayedLevel();
    GameController::GoHome();
    GameController::StartLevel(GameController::ClampLevel(level));
}

void PauseDialog::OnThemeClick() {
    ShowTheme();
}
void PauseDialog::OnHelpClick() {
    ShowHelp();
}
void PauseDialog::OnSpinClick() {
    ShowSpin();
}

}  // namespace game
