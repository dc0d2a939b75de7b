/*
 * Opens the sign-in dialog on the menu stack, fills it from the sign-in service and the day table,
 * and passes the player's choice back to the service. Each opening runs BuildItems, which picks
 * _todayItem, and then SetBtn, which derives the buttons from that entry, the service and
 * videoPending_. Both the plain and the video path end in SignIn, where the service decides
 * whether coins are due and the view only follows its answer.
 */
#include "game/screens/daily/SignDialog.h"

#include <exception>
#include <string>

#include "client/StatEvent.h"
#include "engine/assets/FieldTable.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "game/screens/menu/MenuGroups.h"
#include "game/screens/menu/ModMenu.h"
#include "game/audio/AudioManager.h"
#include "game/services/Services.h"
#include "game/services/SignData.h"
#include "json/JObject.h"

namespace ui {

void SignDialog::Show() {
    ModMenu* menu = ModMenu::Ins();
    if (!menu) {
        engine::Log::Error("[SignDialog] no menu stack");
        return;
    }
    try {
        // The dim layer is listed before the dialog. If the overlay throws, the error is logged
        // and the opening sound is skipped.
        menu->Overlay({"UI/AlphaBg", kPath});
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("[SignDialog] ") + e.what());
        return;
    }
    game::AudioManager::PlayEffect("Audio/dialog");
}

void SignDialog::OnUIShow(const kitbase::ui::UIArgs& args) {
    UIBehaviour::OnUIShow(args);
    shown_ = true;
    BuildItems();
}

void SignDialog::BuildItems() {
    game::SignService* sign = game::Services::Sign.get();
    // A day may have passed since the home screen checked: a finished run starts again.
    const std::optional<int> today = sign ? sign->TodayIndex() : std::nullopt;
    const int signedCount = sign ? sign->SignedCount : 0;
    std::vector<game::SignData> days;
    try {
        days = game::SignTable::Load();
    } catch (const std::exception&) {
        // The fault is logged once; the dialog then shows no days.
    }
    // Makes copies for all days but the last, which is day7. With seven days it stops at six
    // entries and day7 becomes the seventh; on a later opening seven entries already exist, so
    // neither step runs and they are reused.
    while (items_.size() + 1 < days.size() && itemTemplate && itemParent) {
        engine::Node* n = itemTemplate->Instantiate(itemParent.Get());
        const int i = static_cast<int>(items_.size());
        n->SetName("Day" + std::to_string(i + 1));
        const int cols = columns > 0 ? columns : 1;
        // Columns are centred on the parent and rows go down. With 3 columns and 250 by 290 cells,
        // i = 5 is column 2, row 1: x = (2 - 1) * 250 = 250, y = -290.
        n->anchoredPosition = {(static_cast<float>(i % cols) - (cols - 1) / 2.0f) * cellSize.x,
                               -static_cast<float>(i / cols) * cellSize.y};
        items_.emplace_back(n->GetComponent<SignItem>());
    }
    if (items_.size() + 1 == days.size()) items_.push_back(day7);
    // Cleared first, so when no day is open no old entry stays behind and SetBtn shows the taken
    // state.
    _todayItem = {};
    for (size_t i = 0; i < items_.size(); ++i) {
        SignItem* item = items_[i].Get();
        if (!item) continue;
        const int index = static_cast<int>(i);
        // A tick needs an index below SignedCount and, when today is known, below today as well.
        // With SignedCount 3 and today 3, entries 0 to 2 are ticked and entry 3 becomes
        // _todayItem.
        item->SetItem(days[i], index < signedCount && (!today || index < *today));
        if (today && index == *today) _todayItem = items_[i];
    }
    SetBtn();
}

void SignDialog::SetBtn() {
    game::SignService* sign = game::Services::Sign.get();
    const bool open = sign && _todayItem && !sign->AlreadyGet();
    if (btns) btns->SetActive(open);
    if (alreadyGetObj) alreadyGetObj->SetActive(!open);
    for (engine::Node* n : {signBtn.Get(), doubleBtn.Get()}) {
        if (!n) continue;
        // The buttons stay visible during a pending video but do not react.
        if (auto* button = n->GetComponent<engine::Button>()) button->interactable = !videoPending_;
    }
}

void SignDialog::OnSignClick() {
    if (videoPending_) return;
    SignIn(false);
}

void SignDialog::OnDoubleClick() {
    if (videoPending_ || !_todayItem || !game::Services::Ad) return;
    game::SignService* sign = game::Services::Sign.get();
    if (!sign || sign->AlreadyGet()) return;
    // Raised before the video is asked for, so a second tap on either button returns early.
    // Opening the dialog again does not reset it; only the video's callbacks do.
    videoPending_ = true;
    SetBtn();
    engine::Ref<SignDialog> self(this);
    gameclient::StatEvent::Ad_DailyAwardGet.Trigger(
        kitbase::json::JObject{{"Ad_DailyAwardGet", 1}});
    game::Services::Ad->ShowVideo(
        [self] {
            SignDialog* dialog = self.Get();
            if (dialog && dialog->shown_) {
                // Lowered before SignIn, because SetBtn reads it there to make the buttons react
                // again.
                dialog->videoPending_ = false;
                dialog->SignIn(true);
            } else {
                // A closed dialog can be opened again, so its flag must drop here too or its
                // buttons would stay off.
                if (dialog) dialog->videoPending_ = false;
                // The dialog is gone: the sign-in is still the player's, paid without a view.
                if (game::Services::Sign) game::Services::Sign->SignIn(true);
            }
        },
        {}, {},
        [self] {
            if (SignDialog* dialog = self.Get()) {
                dialog->videoPending_ = false;
                // A closed dialog needs only the flag, since its next opening runs SetBtn anyway.
                if (dialog->shown_) dialog->SetBtn();
            }
        });
}

void SignDialog::SignIn(bool byAd) {
    game::SignService* sign = game::Services::Sign.get();
    SignItem* item = _todayItem.Get();
    if (!sign || !item) return;
    // The service has the last word: an empty result means it did not sign in, so no tick or
    // reward is shown.
    const std::optional<int> coins = sign->SignIn(byAd);
    if (!coins) {
        BuildItems();  // the day is taken (or another day began): show what holds now
        return;
    }
    item->SetTick();
    item->ShowReward(*coins);
    // With no today entry SetBtn swaps the buttons for the taken notice, and another SignIn call
    // returns before reaching the service.
    _todayItem = {};
    SetBtn();
}

void SignDialog::OnCloseClick() {
    if (auto group = MenuGroupOf(node())) group->BackThis();
}

void SignDialog::OnUIClose() {
    shown_ = false;
    UIBehaviour::OnUIClose();
    game::AudioManager::PlayEffect("Audio/dialog");
}

void SignDialog::DescribeFields(engine::FieldTable<SignDialog>& f) {
    f.Field("itemTemplate", &SignDialog::itemTemplate);
    f.Ref("day7", &SignDialog::day7);
    f.Ref("itemParent", &SignDialog::itemParent);
    f.Ref("btns", &SignDialog::btns);
    f.Ref("alreadyGetObj", &SignDialog::alreadyGetObj);
    f.Ref("signBtn", &SignDialog::signBtn);
    f.Ref("doubleBtn", &SignDialog::doubleBtn);
    f.Int("columns", &SignDialog::columns);
    f.Vec2("cellSize", &SignDialog::cellSize);
    f.Method("OnSignClick", &SignDialog::OnSignClick);
    f.Method("OnDoubleClick", &SignDialog::OnDoubleClick);
    f.Method("OnCloseClick", &SignDialog::OnCloseClick);
}

}  // namespace ui
