#include "game/screens/board/WinDialog.h"

#include <string>

#include "framework/util/Tools.h"
#include "game/puzzle/DataController.h"
#include "game/screens/board/GameController.h"
#include "game/screens/common/LaterParts.h"
#include "game/screens/common/PlatformCalls.h"
#include "game/services/EntryPoints.h"
#include "game/services/Services.h"
#include "game/services/TableData.h"

namespace game {

void WinDialog::Show(int star) {
    DataController* data = DataController::Instance();
    if (!Open(kPath, kitbase::ui::UIArgs(star))) return;
    GameEndInter("win");
    data->SetGameStart(false);
    data->isingame = false;
    StatEventTrigger("Level_Success", kitbase::json::JObject{
                                          {LevelKey(), "Time:" + kitbase::Tools::FloatText(data->Gametime)}});
}

void WinDialog::OnUIShowArgs(const kitbase::ui::UIArgs& args) {
    auto [s] = args.As<int>();
    star = s;
    DataController* data = DataController::Instance();
    const int level = PlayedLevel();
    EntryPoints::PlayEffect("Audio/win");
    if (!Other()) {
        if (Services::Common) Services::Common->SetLevel(level, star);
        if (TableData* table = TableData::Ins()) {
            table->UnlockSkinByLevel(level);
            table->UnlockThemeByLevel(level);
        }
        if (data->ShouldEvaluate()) {
            ShowRateUs();
            data->ChangeEvaluteLevel();
        }
    }
    for (size_t i = 0; i < stars.size(); ++i) {
        if (engine::Node* n = stars[i].Get()) n->SetActive(static_cast<int>(i) < star);
    }
    if (engine::Node* next = nextButton.Get())
        next->SetActive(level < GameController::LevelCount());
    if (engine::Node* spin = spinButton.Get()) spin->SetActive(LaterParts::HasSpin());
    if (engine::Node* theme = themeButton.Get()) theme->SetActive(LaterParts::HasTheme());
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
    if (IsClosing()) return;
    StartLevel(PlayedLevel() + 1);
}

void WinDialog::OnSpinClick() {
    ShowSpin();
}

void WinDialog::OnThemeClick() {
    ShowTheme();
}

}  // namespace game
