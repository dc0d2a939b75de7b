/*
 * Trades a watched video for one more tray slot while the level is held. Show opens the dialog and
 * stops the level, OnAdClick runs the video and opens the slot, and OnUIClose lets the level go
 * on, whether the slot was won or not.
 */
#include "game/screens/board/AddSquareBarDialog.h"

#include "client/StatEvent.h"
#include "engine/assets/FieldTable.h"
#include "framework/localization/LocalizedUtil.h"
#include "game/audio/AudioManager.h"
#include "game/puzzle/DataController.h"
#include "game/screens/common/CommonTip.h"
#include "game/services/GameEvents.h"
#include "game/services/Services.h"

namespace game {

using kitbase::localization::LocalizedUtil;

void AddSquareBarDialog::Show() {
    // The level is stopped only after a successful opening, since it is the dialog's close that
    // resumes it.
    if (!Open(kPath)) return;
    DataController::Instance()->SetGameStart(false);
}

void AddSquareBarDialog::OnUIShow(const kitbase::ui::UIArgs& args) {
    LevelDialog::OnUIShow(args);
    AudioManager::PlayEffect("Audio/dialog");
}

void AddSquareBarDialog::OnAdClick() {
    DataController* data = DataController::Instance();
    // A tray that already has 8 slots gets a tip instead of a video.
    if (data->Puzzle().TrayLength() == kExtraLength) {
        ui::CommonTip::Show(LocalizedUtil::T("ADDSQUAREBARDIALOG_ONADCLICK"));
        return;
    }
    if (!Services::Ad) return;
    // The reward is this dialog's: the ad service drops it once the dialog is gone.
    Services::Ad->ShowVideo(
        [this] {
            DataController* d = DataController::Instance();
            // Checked again because the dialog or the tray may have changed while the video
            // played; a second slot must not be opened.
            if (IsClosing() || d->Puzzle().TrayLength() == kExtraLength) return;
            d->Puzzle().OpenExtraSlot();
            ui::CommonTip::Show(LocalizedUtil::T("ADDSQUAREBARDIALOG_ONADCLICK_1"));
            // ExtraCell listens for this event and hides its add button.
            GameEvents::Trigger("AddCell");
            // Taken before CloseSelf, while the dialog is still open; both statistics events use
            // it.
            const auto key = LevelKey();
            CloseSelf();
            gameclient::StatEvent::Buy_Game_Grid.Trigger(kitbase::json::JObject{{key, 1}});
            gameclient::StatEvent::Ad_GameGrid.Trigger(kitbase::json::JObject{{key, 1}});
        },
        {}, engine::Ref<engine::Object>(this));
}

void AddSquareBarDialog::OnCloseClick() {
    CloseSelf();
}

void AddSquareBarDialog::OnUIClose() {
    LevelDialog::OnUIClose();
    ResumeLevel();
    AudioManager::PlayEffect("Audio/dialog");
}

void AddSquareBarDialog::DescribeFields(engine::FieldTable<AddSquareBarDialog>& f) {
    f.Method("OnAdClick", &AddSquareBarDialog::OnAdClick);
    f.Method("OnCloseClick", &AddSquareBarDialog::OnCloseClick);
}

}  // namespace game
