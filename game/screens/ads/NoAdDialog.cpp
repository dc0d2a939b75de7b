/*
 * Opens itself with a dim layer on the menu stack and trades a watched video for remove-ads time.
 * The video's callback adds the time, saves the services and closes the dialog.
 */
#include "game/screens/ads/NoAdDialog.h"

#include <exception>
#include <string>

#include "engine/assets/FieldTable.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "game/screens/menu/MenuGroups.h"
#include "game/screens/menu/ModMenu.h"
#include "game/services/Services.h"

namespace ui {

void NoAdDialog::Show() {
    ModMenu* menu = ModMenu::Ins();
    if (!menu) {
        engine::Log::Error("[NoAdDialog] no menu stack");
        return;
    }
    try {
        // An exception from Overlay ends in the log, so a failed opening does not reach the button
        // that asked for it.
        menu->Overlay({"UI/AlphaBg", kPath});
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("[NoAdDialog] ") + e.what());
    }
}

void NoAdDialog::OnClick() {
    if (!game::Services::Ad) return;
    // The reward is this dialog's: the ad service drops it once the dialog is gone.
    game::Services::Ad->ShowVideo(
        [this] {
            // Saving comes after adding, so that the saved state includes the new period.
            game::Services::Ad->AddRemoveAdsTime();
            game::Services::SaveServices();  // a reward the player watched for
            Close();
        },
        {}, engine::Ref<engine::Object>(this));
}

void NoAdDialog::Close() {
    if (auto group = MenuGroupOf(node())) group->BackThis();
}

void NoAdDialog::DescribeFields(engine::FieldTable<NoAdDialog>& f) {
    f.Method("OnClick", &NoAdDialog::OnClick);
    f.Method("Close", &NoAdDialog::Close);
}

}  // namespace ui
