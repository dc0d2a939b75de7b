/*
 * Runs the piggy bank dialog from opening to payout. Show passes on whether the level was already
 * held, and OnUIClose uses that to decide if the game may start again. A tap goes through TakeOut,
 * which lets PiggyBank::Decide choose between a tip, a video and a payout. After a counted video
 * or a payout, ReadCoinNum redraws the view from the profile.
 */
#include "game/screens/piggy/PiggyBankDialog.h"

#include <string>

#include "client/StatEvent.h"
#include "engine/core/Log.h"
#include "framework/localization/LocalizedUtil.h"
#include "game/audio/AudioManager.h"
#include "game/puzzle/DataController.h"
#include "game/screens/common/CommonTip.h"
#include "game/services/GameEvents.h"
#include "game/services/Services.h"

namespace game {

namespace {
std::string Localize(const char* key) {
    return kitbase::localization::LocalizedUtil::T(key);
}
const PigCongig& Config() {
    return DataController::Instance()->GetPigCongig();
}
}  // namespace

void PiggyBankDialog::Show() {
    DataController* data = DataController::Instance();
    // Read before Open, so that it describes the level as it was without this dialog.
    const bool held = data->IsHeld(GateReason::Dialog);
    // If the dialog does not open, the game is not paused, and neither the sound nor the statistic
    // follows.
    if (!Open(kPath, kitbase::ui::UIArgs(held))) return;
    data->SetGameStart(false);
    AudioManager::PlayEffect("Audio/dialog");
    gameclient::StatEvent::Ad_SavingPig.Trigger(kitbase::json::JObject{{"Open", 1}});
}

void PiggyBankDialog::OnUIShowArgs(const kitbase::ui::UIArgs& args) {
    auto [held] = args.As<bool>();
    heldBefore_ = held;
    const PigCongig& config = Config();
    const int marks[3] = {0, config.Level1, config.Level2};
    engine::Ref<engine::Text>* labels[3] = {&Level0Text, &Level1Text, &Level2Text};
    for (int i = 0; i < 3; ++i) {
        if (engine::Text* t = labels[i]->Get()) t->SetText(std::to_string(marks[i]));
    }
    ReadCoinNum();
}

void PiggyBankDialog::OnUIClose() {
    LevelDialog::OnUIClose();
    // The game resumes only if nothing held it before and no other dialog is still open; otherwise
    // closing this one would start a level behind another.
    if (!heldBefore_ && !AnyOpen(this)) DataController::Instance()->SetGameStart(true);
    AudioManager::PlayEffect("Audio/dialog");
}

// Takes a new snapshot of the profile and shows it. The three lists come from the template and may
// be shorter than the two buttons, so each index is checked against its own list.
void PiggyBankDialog::ReadCoinNum() {
    if (!Services::Common) return;
    view_ = PiggyBank::Read(*Services::Common, Config());
    for (size_t i = 0; i < view_.buttons.size(); ++i) {
        const PiggyBank::Button& b = view_.buttons[i];
        if (i < WatchText.size()) {
            if (engine::Text* t = WatchText[i].Get()) t->SetText(b.text);
        }
        if (i < ON.size()) {
            if (engine::Node* n = ON[i].Get()) n->SetActive(b.on);
        }
        if (i < OFF.size()) {
            if (engine::Node* n = OFF[i].Get()) n->SetActive(!b.on);
        }
    }
    if (engine::Image* bar = progress.Get()) bar->SetFillAmount(view_.fill);
    if (engine::Text* t = CoinText.Get()) t->SetText(std::to_string(view_.coinNum));
}

void PiggyBankDialog::TakeOut(int button) {
    // Taps are ignored while a video is in flight, so a second request cannot start and no payout
    // can reset the count under it.
    if (IsClosing() || video_.InFlight() || !Services::Common) return;
    const PigCongig& config = Config();
    switch (PiggyBank::Decide(*Services::Common, config, button)) {
        case PiggyBank::Outcome::BelowLevel1:
            ui::CommonTip::Show(Localize("PIGGYBANKDIALOG_TAKEOUT_3") +
                                std::to_string(config.Level1));
            return;
        case PiggyBank::Outcome::NeedVideo: {
            // The callback may run after the dialog is gone, so it holds a Ref and asks it again
            // instead of capturing this.
            engine::Ref<PiggyBankDialog> self(this);
            // No owner: a video watched to its end counts even if the dialog closed meanwhile.
            video_.Start(nullptr, [self] {
                // Counting needs only the profile, so it comes before the check that the dialog is
                // still there.
                if (Services::Common) PiggyBank::CountVideo(*Services::Common);
                PiggyBankDialog* dialog = self.Get();
                if (!dialog || dialog->IsClosing()) return;
                ui::CommonTip::Show(Localize("PIGGYBANKDIALOG_TAKEOUT_2"));
                // The video only raises the count and redraws the buttons; the player has to tap
                // again to be paid.
                dialog->ReadCoinNum();
            });
            return;
        }
        case PiggyBank::Outcome::Paid: {
            const int paid = PiggyBank::PayOut(*Services::Common, config, button);
            engine::Log::Info("[Piggy] " + Localize("PIGGYBANKDIALOG_TAKEOUT") +
                              std::to_string(paid) + Localize("PIGGYBANKDIALOG_TAKEOUT_1"));
            AudioManager::PlayEffect("Audio/getmoney");
            // Sent after PayOut has zeroed the balance, because the home screen widget rereads the
            // profile when it hears this.
            GameEvents::Trigger("ResetPigMoney");
            ReadCoinNum();
            gameclient::StatEvent::Ad_SavingPig.Trigger(kitbase::json::JObject{{"AdReceive", 1}});
            return;
        }
    }
}

void PiggyBankDialog::OnCloseClick() {
    // A second tap during the closing animation must not close the dialog again.
    if (IsClosing()) return;
    CloseSelf();
}

}  // namespace game
