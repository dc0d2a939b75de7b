/*
 * Runs the lucky-spin dialog from video to prize. OnAdClick asks for a video, whose success calls
 * TurnWheel; that stores the used turn, draws a sector and starts the wheel. Update then advances
 * the wheel each frame, copies its angle to the view, and calls GetReward on the step that ends
 * the turn. Refresh works out the text and button afresh from the wheel, the pending flag, the
 * day's count and the spin service, so code that changes these needs no button handling of its
 * own.
 */
#include "game/screens/daily/SpinDialog.h"

#include <exception>
#include <string>

#include "client/EventManager.h"
#include "client/StatEvent.h"
#include "engine/assets/FieldTable.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "framework/localization/LocalizedUtil.h"
#include "game/screens/common/CommonTip.h"
#include "game/screens/menu/MenuGroups.h"
#include "game/screens/menu/ModMenu.h"
#include "game/services/MiscConfig.h"
#include "game/services/Services.h"
#include "json/JObject.h"

namespace ui {

using kitbase::localization::LocalizedUtil;

void SpinDialog::Show() {
    ModMenu* menu = ModMenu::Ins();
    if (!menu) {
        engine::Log::Error("[SpinDialog] no menu stack");
        return;
    }
    try {
        menu->Overlay({kDimLayer, kPath});
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("[SpinDialog] ") + e.what());
    }
}

int SpinDialog::SpinsUsedToday() {
    // Without the day's store the count reads as 0.
    return game::Services::Today
               ? game::Services::Today->GetValue<int>(game::TodayType::SpinCount, 0)
               : 0;
}

void SpinDialog::CountSpin() {
    if (!game::Services::Today) return;
    // Adds to the stored count rather than to _spinCount, so it is right even with no dialog left,
    // as when a video ends late.
    game::Services::Today->SetValue(game::TodayType::SpinCount, SpinsUsedToday() + 1);
    game::Services::SaveServices();  // a turn paid for with a video
}

void SpinDialog::OnUIShow(const kitbase::ui::UIArgs& args) {
    UIBehaviour::OnUIShow(args);
    shown_ = true;
    try {
        _luckyItems = game::SpinTable::Load();
    } catch (const std::exception&) {
        _luckyItems.clear();  // logged once; the wheel then wins nothing
    }
    if (engine::Node* wheel = bg.Get()) {
        // Stops at the shorter of the two lists; further sectors keep the look their template gave
        // them.
        for (int i = 0; i < wheel->ChildCount() && i < static_cast<int>(_luckyItems.size()); ++i) {
            engine::Node* icon = wheel->GetChild(i);
            const game::LuckyItem& item = _luckyItems[static_cast<size_t>(i)];
            if (auto* image = icon->GetComponentInChildren<engine::Image>()) {
                image->SetSprite(std::string(game::Item::kIconAtlas) + "#" + item.Icon());
            }
            if (auto* amount = icon->GetComponentInChildren<engine::Text>()) {
                amount->text = "x" + std::to_string(item.Amount);
            }
        }
        // A wheel opened again rests where its last finished turn stopped.
        wheel->localRotation = wheel_.StartAngle();
    }
    _spinCount = SpinsUsedToday();
    Refresh();
}

void SpinDialog::OnUIClose() {
    shown_ = false;
    UIBehaviour::OnUIClose();
}

void SpinDialog::OnEnable() {
    canSpinHandle_ = gameclient::EventManager::CanSpin.Register(
        [this](const gameclient::ClientEvent&, const gameclient::ClientEvent::Args&) {
            // Update refreshes only a shown dialog; this event refreshes the view whenever the
            // component is enabled.
            Refresh();
        });
}

void SpinDialog::OnDisable() {
    gameclient::EventManager::CanSpin.Remove(canSpinHandle_);
    canSpinHandle_ = 0;
}

void SpinDialog::SetSpinText() {
    if (!spinCountText) return;
    spinCountText->text =
        LocalizedUtil::T("UI_SPINDIALOG_SETSPINTEXT", game::MiscConfig::SpinCount - _spinCount,
                         game::MiscConfig::SpinCount);
}

void SpinDialog::Refresh() {
    const bool canSpin = game::Services::Spin && game::Services::Spin->CanSpin();
    if (canSpin) {
        SetSpinText();
    } else if (spinCountText && game::Services::Spin) {
        spinCountText->text = game::Services::Spin->TimeCountDownStr();
    }
    if (btn) {
        // The button needs all four: wheel at rest, no video pending, turns left today, and the
        // service allowing a spin.
        btn->SetActive(!wheel_.Running() && !videoPending_ &&
                       _spinCount < game::MiscConfig::SpinCount && canSpin);
    }
}

void SpinDialog::Update() {
    // A closed dialog does not advance its wheel, so a turn cut off by closing keeps its progress
    // and continues at the next opening.
    if (!shown_) return;
    Refresh();
    if (!wheel_.Running()) return;
    const bool ended = wheel_.Advance(engine::Time::DeltaTime());
    // The angle is copied before the reward, so the wheel already stands on its sector when the
    // tip appears.
    if (bg) bg->localRotation = wheel_.Angle();
    if (ended) GetReward();
}

void SpinDialog::OnAdClick() {
    if (wheel_.Running() || videoPending_) return;
    // The daily limit is tested before the spin service, so a player out of turns gets the tip,
    // while one who is only waiting gets no reaction.
    if (_spinCount >= game::MiscConfig::SpinCount) {
        CommonTip::Show(LocalizedUtil::T("UI_SPINDIALOG_ONADCLICK"));
        return;
    }
    if (!game::Services::Ad || !game::Services::Spin || !game::Services::Spin->CanSpin()) return;
    videoPending_ = true;
    Refresh();
    engine::Ref<SpinDialog> self(this);
    game::Services::Ad->ShowVideo(
        [self] {
            SpinDialog* dialog = self.Get();
            // Must drop before TurnWheel, whose Refresh reads it.
            if (dialog) dialog->videoPending_ = false;
            if (dialog && dialog->shown_) {
                dialog->TurnWheel();
            } else {
                CountSpin();  // watched for: the turn is used even though no wheel turns
            }
        },
        {}, {},
        [self] {
            // No Refresh is needed here: the next Update of a shown dialog brings the button back.
            if (SpinDialog* dialog = self.Get()) dialog->videoPending_ = false;
        });
}

void SpinDialog::TurnWheel() {
    if (wheel_.Running()) return;
    // Counted and saved before the wheel moves, so leaving the game mid-turn does not give the
    // turn back.
    CountSpin();
    _spinCount = SpinsUsedToday();
    const int index = game::SpinWheel::GetLuckyIndex(_luckyItems, draw);
    gameclient::StatEvent::Ad_LuckySpin.Trigger(kitbase::json::JObject{{"Ad_LuckySpin", 1}});
    // The index is -1 when the prize list is empty or has no positive weight; the wheel then stays
    // still and GetReward is never reached.
    if (index >= 0) wheel_.Start(index);
    Refresh();
}

void SpinDialog::GetReward() {
    const int index = wheel_.Index();
    // The wheel's index is checked against the loaded prizes, since the list may be shorter than
    // the wheel.
    if (index < 0 || index >= static_cast<int>(_luckyItems.size())) return;
    // Told before the closing Refresh, so that call already asks CanSpin in the new state.
    if (game::Services::Spin) game::Services::Spin->WatchAddTime();
    const game::LuckyItem& prize = _luckyItems[static_cast<size_t>(index)];
    prize.GetThis();
    lastPrize_ = index;
    ++prizesWon_;
    if (prize.Type == game::ItemType::Coin) {
        CommonTip::Show(LocalizedUtil::T("UI_ADBUTTON_ONPOINTERCLICK", prize.Amount));
    } else {
        CommonTip::Show(LocalizedUtil::T("UI_SPINDIALOG_GETREWARD", prize.Amount));
    }
    engine::Log::Info("[Spin] won " + std::to_string(static_cast<int>(prize.Type)) + " x" +
                      std::to_string(prize.Amount));
    Refresh();
}

void SpinDialog::OnCloseClick() {
    // Closing waits for the wheel, so the prize is paid with the dialog still open.
    if (wheel_.Running()) return;
    if (auto group = MenuGroupOf(node())) group->BackThis();
}

void SpinDialog::DescribeFields(engine::FieldTable<SpinDialog>& f) {
    f.Ref("btn", &SpinDialog::btn);
    f.Ref("bg", &SpinDialog::bg);
    f.Ref("spinCountText", &SpinDialog::spinCountText);
    f.Method("OnAdClick", &SpinDialog::OnAdClick);
    f.Method("OnCloseClick", &SpinDialog::OnCloseClick);
}

}  // namespace ui
