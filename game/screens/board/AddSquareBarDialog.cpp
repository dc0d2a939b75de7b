#include "game/screens/board/AddSquareBarDialog.h"

#include "game/puzzle/DataController.h"
#include "game/services/GameEvents.h"
#include "game/screens/common/LaterParts.h"
#include "game/screens/common/PlatformCalls.h"
#include "game/audio/AudioManager.h"

namespace game {

void AddSquareBarDialog::Show() {
    if (!Open(kPath)) return;
    DataController::Instance()->SetGameStart(false);
}

void AddSquareBarDialog::OnUIShow(const kitbase::ui::UIArgs& args) {
    LevelDialog::OnUIShow(args);
    AudioManager::PlayEffect("Audio/dialog");
}

void AddSquareBarDialog::OnAdClick() {
    DataController* data = DataController::Instance();
    if (data->Puzzle().TrayLength() == kExtraLength) {
        ShowTip(Localize("ADDSQUAREBARDIALOG_ONADCLICK"));
        return;
    }
    engine::Ref<AddSquareBarDialog> self(this);
    AdServiceShowVideo(
        [self] {
            DataController* d = DataController::Instance();
            if (!self || self->IsClosing() || d->Puzzle().TrayLength() == kExtraLength) return;
            d->Puzzle().OpenExtraSlot();
            ShowTip(Localize("ADDSQUAREBARDIALOG_ONADCLICK_1"));
            GameEvents::Trigger("AddCell");
            const auto key = LevelKey();
            self->CloseSelf();
            StatEventTrigger("Buy_Game_Grid", kitbase::json::JObject{{key, 1}});
            StatEventTrigger("Ad_GameGrid", kitbase::json::JObject{{key, 1}});
        },
        engine::Ref<engine::Object>(this));
}

void AddSquareBarDialog::OnCloseClick() {
    CloseSelf();
}

void AddSquareBarDialog::OnUIClose() {
    LevelDialog::OnUIClose();
    ResumeLevel();
    AudioManager::PlayEffect("Audio/dialog");
}

}  // namespace game
