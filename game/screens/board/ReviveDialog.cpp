/*
 * Offers a way on after a full tray, and lets one outcome count. Video and coins both end in
 * Revived, which closes the dialog and raises the "Revive" event, followed by ResumeLevel; a
 * refusal goes to LoseDialog instead. done_ guards each path.
 */
#include "game/screens/board/ReviveDialog.h"

#include "client/StatEvent.h"
#include "engine/assets/FieldTable.h"
#include "framework/localization/LocalizedUtil.h"
#include "game/audio/AudioManager.h"
#include "game/puzzle/DataController.h"
#include "game/screens/board/LoseDialog.h"
#include "game/screens/common/CommonTip.h"
#include "game/services/GameEvents.h"
#include "game/services/Services.h"

namespace game {

void ReviveDialog::Show() {
    if (!Open(kPath)) return;
    DataController::Instance()->SetGameStart(false);
    gameclient::StatEvent::Ad_Revival.Trigger(kitbase::json::JObject{{"Open", 1}});
}

void ReviveDialog::OnUIShow(const kitbase::ui::UIArgs& args) {
    LevelDialog::OnUIShow(args);
    done_ = false;
}

void ReviveDialog::Revived() {
    // Set before the close and the event, so that a call coming back from either finds the dialog
    // settled.
    done_ = true;
    CloseSelf();
    GameEvents::Trigger("Revive");
}

void ReviveDialog::Revive() {
    if (done_ || !Services::Ad) return;
    // The reward is this dialog's: the ad service drops it once the dialog is gone.
    Services::Ad->ShowVideo(
        [this] {
            // Coins or a refusal may have settled the dialog while the video was loading or
            // playing.
            if (done_) return;
            Revived();
            gameclient::StatEvent::Ad_Revival.Trigger(kitbase::json::JObject{{"AdReceive", 1}});
            ResumeLevel();
        },
        {}, engine::Ref<engine::Object>(this));
}

void ReviveDialog::ReviveCoin() {
    if (done_) return;
    bool paid = false;
    if (Services::Common) {
        // The callback has to run before ConsumeItem returns: it writes to a local by reference,
        // and the result is read right below.
        Services::Common->ConsumeItem(ItemType::Coin, kPrice, [&paid](bool ok) { paid = ok; });
    }
    // A failed payment leaves done_ unset and the dialog open, so the player can still take the
    // video or refuse.
    if (!paid) {
        ui::CommonTip::Show(kitbase::localization::LocalizedUtil::T("PIGGYBANKDIALOG_TAKEOUT_3"));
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
    // Nothing resumes here, since LoseDialog::Show ends the level.
    LoseDialog::Show();
}

void ReviveDialog::DescribeFields(engine::FieldTable<ReviveDialog>& f) {
    f.Method("Revive", &ReviveDialog::Revive);
    f.Method("ReviveCoin", &ReviveDialog::ReviveCoin);
    f.Method("Close", &ReviveDialog::Close);
}

}  // namespace game
