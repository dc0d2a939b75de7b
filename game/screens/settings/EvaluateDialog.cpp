/*
 * Collects a star rating and acts on it. The row of stars is reset on each show, and the rate
 * button reads its value, handles high ratings, closes the dialog and then opens the feedback
 * page.
 */
#include "game/screens/settings/EvaluateDialog.h"

#include "client/Client.h"
#include "client/NativeModule.h"
#include "client/VangoLink.h"
#include "engine/assets/FieldTable.h"
#include "engine/core/Log.h"
#include "game/audio/AudioManager.h"
#include "game/puzzle/DataController.h"
#include "game/screens/settings/PhonePage.h"

namespace ui {

void EvaluateDialog::Show() {
    if (Open(kPath)) game::AudioManager::PlayEffect("Audio/dialog");
}

void EvaluateDialog::OnUIShow(const kitbase::ui::UIArgs& args) {
    InfoDialog::OnUIShow(args);
    if (ui::StarGroup* stars = StarGroup.Get()) stars->SetValue(kStartStars);
}

void EvaluateDialog::OnEvaluateClick() {
    if (IsClosing()) return;
    // Without a star row the rating counts as the starting five, which takes the review branch.
    const int value = StarGroup ? StarGroup->Value() : kStartStars;
    if (value >= kReviewFrom) {
        if (gameclient::Client* client = gameclient::Client::Ins(); client && client->Native)
            client->Native->Review();
        // The game is marked as rated even when there is no native module to ask for the review.
        game::DataController::Instance()->IsEvaluate = true;
        engine::Log::Info("我们成功了!");
    }
    // Closed before the address is looked up, so the dialog goes away even where there is no
    // feedback page.
    Close();
    const std::optional<std::string> url = gameclient::VangoLink::FeedBackURL();
    if (!url) {
        engine::Log::Warning("[EvaluateDialog] no feedback page: the platform has no address");
        return;
    }
    PhonePage::Open(*url);
}

void EvaluateDialog::OnCloseClick() {
    Close();
}

void EvaluateDialog::DescribeFields(engine::FieldTable<EvaluateDialog>& f) {
    f.Ref("StarGroup", &EvaluateDialog::StarGroup);
    f.Method("OnEvaluateClick", &EvaluateDialog::OnEvaluateClick);
    f.Method("OnCloseClick", &EvaluateDialog::OnCloseClick);
}

}  // namespace ui
