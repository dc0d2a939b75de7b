#include "game/screens/board/LoseDialog.h"

#include <string>

#include "framework/util/Tools.h"
#include "game/puzzle/DataController.h"
#include "game/screens/board/GameController.h"
#include "game/screens/common/LaterParts.h"
#include "game/screens/common/PlatformCalls.h"
#include "game/services/EntryPoints.h"

namespace game {

void LoseDialog::Show() {
    DataController* data = DataController::Instance();
    if (!Open(kPath)) return;
    GameEndInter("lose");
    data->SetGameStart(false);
    data->isingame = false;
    StatEventTrigger("Level_Failed", kitbase::json::JObject{
                                         {LevelKey(), "Time:" + kitbase::Tools::FloatText(data->Gametime)}});
}

void LoseDialog::OnUIShow(const kitbase::ui::UIArgs& args) {
    LevelDialog::OnUIShow(args);
    EntryPoints::PlayEffect("Audio/lose");
    if (engine::Node* spin = spinButton.Get()) spin->SetActive(LaterParts::HasSpin());
    if (engine::Node* theme = themeButton.Get()) theme->SetActive(LaterParts::HasTheme());
}

void LoseDialog::OnHomeClick() {
    if (IsClosing()) return;
    GameController::GoHome();
}

void LoseDialog::OnAgainClick() {
    if (IsClosing()) return;
    StartLevel(PlayedLevel());
}

void LoseDialog::OnSpinClick() {
    ShowSpin();
}

void LoseDialog::OnThemeClick() {
    ShowTheme();
}

}  // namespace game
