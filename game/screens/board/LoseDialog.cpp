#include "game/screens/board/LoseDialog.h"

#include <string>

#include "client/StatEvent.h"
#include "game/puzzle/DataController.h"
#include "game/screens/board/GameController.h"
#include "game/screens/common/MissingScreens.h"
#include "game/services/EntryPoints.h"

namespace game {

void LoseDialog::Show() {
    DataController* data = DataController::Instance();
    if (!Open(kPath)) return;
    GameEndInter("lose");
    data->SetGameStart(false);
    data->isingame = false;
    gameclient::StatEvent::Level_Failed.Trigger(
        kitbase::json::JObject{{LevelKey(), "Time:" + std::to_string(data->Gametime)}});
}

void LoseDialog::OnUIShow(const kitbase::ui::UIArgs& args) {
    LevelDialog::OnUIShow(args);
    EntryPoints::PlayEffect("Audio/lose");
    if (engine::Node* spin = spinButton.Get()) spin->SetActive(MissingScreens::HasSpin());
    if (engine::Node* theme = themeButton.Get()) theme->SetActive(MissingScreens::HasTheme());
}

void LoseDialog::OnHomeClick() {
    if (IsClosing()) return;
    GameController::GoHome();
}

void LoseDialog::OnAgainClick() {
    if (IsClosing()) return;
    const int level = DataController::Instance()->PlayedLevel();
    GameController::GoHome();
    GameController::StartLevel(GameController::ClampLevel(level));
}

void LoseDialog::OnSpinClick() {
    MissingScreens::ShowSpin();
}

void LoseDialog::OnThemeClick() {
    MissingScreens::ShowTheme();
}

}  // namespace game
