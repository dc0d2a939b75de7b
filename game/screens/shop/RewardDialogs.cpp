/*
 * Runs the reward dialogs and the treasure box that opens one of them. Each Show goes through
 * OpenHolding, which sends the earlier hold as argument 0 and the dialog's own data after it;
 * HoldingDialog keeps the hold and hands the arguments on to OnShowArgs. On closing, the game
 * restarts only if it was not held before and no other level dialog is open. GiftDialog pays
 * nothing itself but passes its list to GetItemDialog, which grants items as it shows. TreasureBox
 * and ReceiveBoxDialog share the stored claimed level, which decides whether a box is still due.
 */
#include "game/screens/shop/RewardDialogs.h"

#include <string>
#include <utility>

#include "engine/assets/Assets.h"
#include "engine/assets/FieldTable.h"
#include "engine/core/Log.h"
#include "framework/localization/LocalizedUtil.h"
#include "framework/security/PlayerPrefsAES.h"
#include "game/audio/AudioManager.h"
#include "game/puzzle/DataController.h"
#include "game/screens/board/GameController.h"
#include "game/screens/common/CommonTip.h"
#include "game/screens/common/MenuStack.h"
#include "game/screens/home/MainBoard.h"
#include "game/screens/shop/ShopRules.h"
#include "game/services/MiscConfig.h"
#include "game/services/Services.h"
#include "json/JArray.h"
#include "json/JToken.h"

namespace game {

using kitbase::localization::LocalizedUtil;
using kitbase::security::PlayerPrefsAES;

// --- the hold ---

template <class... A>
bool HoldingDialog::OpenHolding(const char* path, A&&... extra) {
    // This template is defined here and not in the header, so only the dialogs in this file can
    // use it.
    DataController* data = DataController::Instance();
    const bool held = data->IsHeld(GateReason::Dialog);
    // The hold always comes first, so a dialog's own data starts at index 1: OpenHolding(kPath,
    // boxLevel) sends [held, boxLevel], and ReceiveBoxDialog reads Get<int>(1). If opening fails,
    // the game is left as it was.
    if (!Open(path, kitbase::ui::UIArgs(held, std::forward<A>(extra)...))) return false;
    data->SetGameStart(false);
    return true;
}

void HoldingDialog::OnUIShowArgs(const kitbase::ui::UIArgs& args) {
    heldBefore_ = args.Get<bool>(0);
    OnShowArgs(args);
}

void HoldingDialog::OnUIClose() {
    LevelDialog::OnUIClose();
    // A hold found on opening belongs to someone else and is left in place; with another level
    // dialog still open, the restart is left to that one.
    if (!heldBefore_ && !AnyOpen(this)) DataController::Instance()->SetGameStart(true);
    AudioManager::PlayEffect("Audio/dialog");
}

void HoldingDialog::OnCloseClick() {
    if (IsClosing()) return;
    CloseSelf();
}

// --- coins for a video ---

void GetCoinDialog::Show() {
    if (OpenHolding(kPath)) AudioManager::PlayEffect("Audio/dialog");
}

void GetCoinDialog::OnShowArgs(const kitbase::ui::UIArgs&) {
    if (engine::Text* t = countText.Get()) t->SetText(": " + std::to_string(MiscConfig::AdToCoin));
}

void GetCoinDialog::DescribeFields(engine::FieldTable<GetCoinDialog>& f) {
    f.Ref("countText", &GetCoinDialog::countText);
    f.Method("OnCloseClick", &GetCoinDialog::OnCloseClick);
}

// --- items granted ---

void GetItemDialog::Show(const std::vector<Item>& items) {
    if (OpenHolding(kPath, items)) AudioManager::PlayEffect("Audio/dialog");
}

void GetItemDialog::OnShowArgs(const kitbase::ui::UIArgs& args) {
    granted_ = args.Get<std::vector<Item>>(1);
    engine::Node* parent = gridParent.Get();
    // The index of the row's centre, which may fall between two items: three items give 1 and x
    // positions -180, 0 and 180, while two give 0.5 and -90 and 90.
    const float middle = (static_cast<float>(granted_.size()) - 1.0f) / 2.0f;
    for (size_t i = 0; i < granted_.size(); ++i) {
        // Granting comes before the display checks, so a missing template or parent costs the
        // player only the picture, not the item.
        granted_[i].GetThis();
        if (!template_ || !parent) continue;
        engine::Node* shown = template_->Instantiate(parent);
        if (!shown) continue;
        // One row, centred.
        shown->anchoredPosition = {(static_cast<float>(i) - middle) * kSpacing, 0.0f};
        if (ItemIcon* icon = shown->GetComponent<ItemIcon>()) icon->SetItem(granted_[i]);
    }
}

void GetItemDialog::DescribeFields(engine::FieldTable<GetItemDialog>& f) {
    f.Ref("gridParent", &GetItemDialog::gridParent);
    f.Field("template", &GetItemDialog::template_);
    f.Method("OnCloseClick", &GetItemDialog::OnCloseClick);
}

// --- the gift ---

std::vector<Item> GiftDialog::ReadGifts() {
    std::vector<Item> gifts;
    std::optional<std::string> text = engine::Assets::ReadText(kTable);
    std::optional<kitbase::json::JToken> parsed =
        text ? kitbase::json::JToken::OptParse(*text) : std::nullopt;
    // Missing text, text that does not parse and JSON that is not an array all end here with an
    // empty list.
    if (!parsed || !parsed->IsArray()) {
        engine::Log::Error(std::string("[Gift] ") + kTable + " is no list; no gifts");
        return gifts;
    }
    const kitbase::json::JArray table = parsed->AsArray();
    for (int row = 0; row < table.Count(); ++row) {
        std::optional<Item> item = Item::FromJson(table[row]);
        // A bad row is dropped on its own; the rows after it are still read.
        if (!item || item->Type == ItemType::None || item->Amount <= 0) {
            engine::Log::Error(std::string("[Gift] ") + kTable + " row " + std::to_string(row) +
                               " is no gift; left out");
        } else {
            gifts.push_back(*item);
        }
    }
    return gifts;
}

void GiftDialog::Show() {
    if (OpenHolding(kPath)) AudioManager::PlayEffect("Audio/dialog");
}

void GiftDialog::OnShowArgs(const kitbase::ui::UIArgs&) {
    // Read again at each opening and kept, because OnVideoClick later grants this same list. Gifts
    // beyond the number of slots are not drawn but are still granted.
    _gifts = ReadGifts();
    rewarded_ = false;
    // The first min(gifts, slots) slots show a gift; the others are hidden.
    for (size_t i = 0; i < items.size(); ++i) {
        ItemIcon* slot = items[i].Get();
        if (!slot) continue;
        slot->node()->SetActive(i < _gifts.size());
        if (i < _gifts.size()) slot->SetItem(_gifts[i]);
    }
}

void GiftDialog::OnVideoClick() {
    if (IsClosing() || rewarded_) return;
    video_.Start(this, [this] {
        // Tested again because the dialog may have begun to close, or have been rewarded, while
        // the video ran.
        if (rewarded_ || IsClosing()) return;
        rewarded_ = true;
        CloseSelf();
        if (Services::Common) {
            // The gift is marked as taken and saved before GetItemDialog adds any item.
            // CheckGiftBox also comes after this, so the home screen looks at the new flag.
            Services::Common->GiftBox = true;
            Services::Common->Save();
        }
        if (ui::MainBoard* home = ui::MainBoard::Ins()) home->CheckGiftBox();
        GetItemDialog::Show(_gifts);
    });
}

void GiftDialog::DescribeFields(engine::FieldTable<GiftDialog>& f) {
    f.List("items", &GiftDialog::items);
    f.Method("OnVideoClick", &GiftDialog::OnVideoClick);
    f.Method("OnCloseClick", &GiftDialog::OnCloseClick);
}

// --- the treasure box ---

void ReceiveBoxDialog::Show(int boxLevel) {
    if (OpenHolding(kPath, boxLevel)) AudioManager::PlayEffect("Audio/dialog");
}

void ReceiveBoxDialog::OnShowArgs(const kitbase::ui::UIArgs& args) {
    boxLevel_ = args.Get<int>(1);
    received_ = false;
}

void ReceiveBoxDialog::OnReceiveClick() {
    if (IsClosing() || received_) return;
    // Set before anything else so that a second press while the dialog closes does nothing.
    received_ = true;
    // Claimed before paying, and at once: the box pays once even if the game stops here.
    if (PlayerPrefsAES::GetIntOrDefault(kClaimedKey, 0) < boxLevel_) {
        PlayerPrefsAES::SetInt(kClaimedKey, boxLevel_);
        if (Services::Common) Services::Common->ChangeItemAmount(ItemType::Coin, kCoins);
        AudioManager::PlayEffect("Audio/getmoney");
        ui::CommonTip::Show(LocalizedUtil::T("UI_ADBUTTON_ONPOINTERCLICK", kCoins));
    }
    CloseSelf();
}

void ReceiveBoxDialog::DescribeFields(engine::FieldTable<ReceiveBoxDialog>& f) {
    f.Method("OnReceiveClick", &ReceiveBoxDialog::OnReceiveClick);
    f.Method("OnCloseClick", &ReceiveBoxDialog::OnCloseClick);
}

void FreePropsDialog::Show() {
    if (OpenHolding(kPath)) AudioManager::PlayEffect("Audio/dialog");
}

void FreePropsDialog::DescribeFields(engine::FieldTable<FreePropsDialog>& f) {
    f.Method("OnCloseClick", &FreePropsDialog::OnCloseClick);
}

void TreasureBox::Refresh(bool openWhenDue) {
    const int level = Services::Common ? Services::Common->Level : 1;
    const int total = GameController::LevelCount();
    Progress = ShopRules::TreasureProgress(level, total);
    // The bar and the text come from the same pair: a progress of 7 out of 10 fills 0.7 and reads
    // "7/10".
    if (engine::Image* fill = ProgressImage.Get())
        fill->SetFillAmount(static_cast<float>(Progress) / static_cast<float>(ProgressNum));
    if (engine::Text* t = ProgressText.Get())
        t->SetText(std::to_string(Progress) + "/" + std::to_string(ProgressNum));
    // This is the key ReceiveBoxDialog writes when it pays, so the first Refresh after a claim
    // sees that box as paid.
    const int claimed = PlayerPrefsAES::GetIntOrDefault(ReceiveBoxDialog::kClaimedKey, 0);
    const bool due = ShopRules::TreasureDue(level, total, claimed);
    if (engine::Node* on = ON.Get()) on->SetActive(due);
    if (engine::Node* off = OFF.Get()) off->SetActive(!due);
    if (due && openWhenDue) ReceiveBoxDialog::Show(ShopRules::TreasureLevel(level, total));
}

void TreasureBox::Check() {
    // The routine is started only while the node is active in the hierarchy; otherwise the check
    // is dropped, not postponed.
    if (node()->ActiveInHierarchy()) StartRoutine(CheckLater());
}

engine::Routine TreasureBox::CheckLater() {
    // The view stack is read one frame later, once the change that led to this check has had time
    // to settle.
    co_await engine::NextFrame();
    ui::MainBoard* home = ui::MainBoard::Ins();
    MenuStack* menu = MenuStack::Ins();
    // TopGroup is tested by itself before it is compared, as it may be empty. When home is not in
    // front, Refresh still updates the display but opens no dialog.
    const bool front = home && menu && menu->TopGroup() && menu->TopGroup() == ui::MainBoard::Group;
    Refresh(front);
}

void TreasureBox::DescribeFields(engine::FieldTable<TreasureBox>& f) {
    f.Ref("ProgressImage", &TreasureBox::ProgressImage);
    f.Ref("ProgressText", &TreasureBox::ProgressText);
    f.Ref("ON", &TreasureBox::ON);
    f.Ref("OFF", &TreasureBox::OFF);
}

}  // namespace game
