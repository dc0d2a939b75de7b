#include "game/screens/board/ReviveDialog.h"

#include "game/puzzle/DataController.h"
#include "game/services/GameEvents.h"
#include "game/screens/common/LaterParts.h"
#include "game/screens/board/LoseDialog.h"
#include "game/screens/common/PlatformCalls.h"
#include "game/audio/AudioManager.h"
#include "game/services/Services.h"

namespace game {

void ReviveDialog::Show() {
    if (!Open(kPath)) return;
    DataController::Instance()->SetGameStart(false);
    StatEventTrigger("Ad_Revival", kitbase::json::JObject{{"Open", 1}});
}

void ReviveDialog::OnUIShow(const kitbase::ui::UIArgs& args) {
    LevelDialog::OnUIShow(args);
    done_ = false;
}

void ReviveDialog::Revived() {
    done_ = true;
    CloseSelf();
    GameEvents::Trigger("Revive");
}

void ReviveDialog::Revive() {
    if (done_) return;
    engine::Ref<ReviveDialog> self(this);
    AdServiceShowVideo(
        [self] {
            if (!self || self->done_) return;
            self->Revived();
            StatEventTrigger("Ad_Revival", kitbase::json::JObject{{"AdReceive", 1}});
            self->ResumeLevel();
        },
        engine::Ref<engine::Object>(this));
}

void ReviveDialog::ReviveCoin() {
    if (done_) return;
    bool paid = false;
    if (Services::Common) {
        Services::Common->ConsumeItem(ItemType::Coin, kPrice, [&paid](bool ok) { paid = ok; });
    }
    if (!paid) {
        ShowTip(Localize("PIGGYBANKDIALOG_TAKEOUT_3"));
        AudioManager::PlayEffect("Audio/nomoney");
        return;
    }
    Revived();
    ResumeLevel();
}

void ReviveDialog::Close() {
    if (done_) return;
    done_ = true;
    CloseSelf();
    LoseDialog::Show();
}

}  // namespace game
