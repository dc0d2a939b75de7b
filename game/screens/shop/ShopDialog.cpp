/*
 * Sells props for coins and, when the player leaves without buying, follows up with a second
 * offer. Show passes the wanted prop and the earlier hold through the open arguments, and
 * OnUIShowArgs stores them, reads the coins and shows the unlocked entries. The three buttons all
 * lead to Buy with a fixed index into ProP. A successful purchase clears itemType, and
 * OnCloseClick reads that field to decide whether BuyItemDialog opens next.
 */
#include "game/screens/shop/ShopDialog.h"

#include <string>

#include "client/StatEvent.h"
#include "engine/assets/FieldTable.h"
#include "framework/localization/LocalizedUtil.h"
#include "game/audio/AudioManager.h"
#include "game/puzzle/DataController.h"
#include "game/screens/common/CommonTip.h"
#include "game/screens/shop/BuyItemDialog.h"
#include "game/screens/shop/ShopRules.h"
#include "game/services/Services.h"

namespace game {

using kitbase::localization::LocalizedUtil;

namespace {

// Returns null for kinds without a purchase statistic, coins among them; Buy then sends nothing.
const gameclient::StatEvent* BuyStat(ItemType type) {
    switch (type) {
        case ItemType::Tips:
            return &gameclient::StatEvent::Buy_Seek_Rune;
        case ItemType::Refresh:
            return &gameclient::StatEvent::Buy_Transform_Rune;
        case ItemType::Revoke:
            return &gameclient::StatEvent::Buy_Back_Rune;
        default:
            return nullptr;
    }
}

}  // namespace

void ShopDialog::Show(ItemType type) {
    DataController* data = DataController::Instance();
    // Read before the game is stopped below, so that closing the shop does not lift a hold that
    // was there first.
    const bool held = data->IsHeld(GateReason::Dialog);
    if (!Open(kPath, kitbase::ui::UIArgs(type, held))) return;
    data->SetGameStart(false);
    AudioManager::PlayEffect("Audio/dialog");
}

void ShopDialog::OnUIShowArgs(const kitbase::ui::UIArgs& args) {
    auto [type, held] = args.As<ItemType, bool>();
    itemType = type;
    heldBefore_ = held;
    ReadCoin();
    UnlockingItem();
}

void ShopDialog::OnUIClose() {
    LevelDialog::OnUIClose();
    if (!heldBefore_ && !AnyOpen(this)) DataController::Instance()->SetGameStart(true);
    AudioManager::PlayEffect("Audio/dialog");
}

void ShopDialog::ReadCoin() {
    Coin = Services::Common ? Services::Common->GetItemAmount(ItemTypes) : 0;
    if (engine::Text* t = CoinText.Get()) t->SetText(std::to_string(Coin));
}

void ShopDialog::UnlockingItem() {
    const int level = Services::Common ? Services::Common->Level : 1;
    for (const auto& ref : ProP) {
        // Entries above the player's level are hidden, not greyed out; one whose unlock level
        // equals the player's level is shown.
        if (Props* entry = ref.Get())
            entry->node()->SetActive(level >= ShopRules::UnlockLevel(entry->itemType));
    }
}

void ShopDialog::Buy(size_t index) {
    if (IsClosing() || index >= ProP.size() || !Services::Common) return;
    Props* entry = ProP[index].Get();
    if (!entry) return;
    // The entry decides what is sold and how many, and the index only picks the entry. The order
    // of ProP must therefore match the buttons: 0 refresh, 1 tips, 2 revoke.
    const ItemType type = entry->itemType;
    const int price = DataController::Instance()->GetItemCost(type);
    if (!ShopRules::Buy(*Services::Common, price, type, entry->buyNum)) {
        ui::CommonTip::Show(LocalizedUtil::T("PIGGYBANKDIALOG_TAKEOUT_3"));
        AudioManager::PlayEffect("Audio/nomoney");
        ReadCoin();
        return;
    }
    ui::CommonTip::Show(LocalizedUtil::T("SHOPDIALOG_BUYPORP"));
    // Any purchase clears this, even of a different prop from the one the player came for, so no
    // second offer follows.
    itemType = ItemType::None;
    if (type == ItemType::Coin) {
        AudioManager::PlayEffect("Audio/getmoney");
    } else if (const gameclient::StatEvent* stat = BuyStat(type)) {
        DataController* data = DataController::Instance();
        // Purchases outside a game are counted under "LV0"; one made while playing level 12 is
        // counted under "LV12".
        const int level = data->IsInGame() ? data->PlayedLevel() : 0;
        stat->Trigger(kitbase::json::JObject{{"LV" + std::to_string(level), 1}});
    }
    ReadCoin();
}

void ShopDialog::OnCloseClick() {
    if (IsClosing()) return;
    // Copied before CloseSelf so that the offer does not depend on the dialog's fields once
    // closing has begun.
    const ItemType offer = itemType;
    CloseSelf();
    // The player came for this prop and bought none: it is offered for a video or coins.
    if (offer != ItemType::None) BuyItemDialog::Show(offer);
}

void ShopDialog::DescribeFields(engine::FieldTable<ShopDialog>& f) {
    f.Ref("CoinText", &ShopDialog::CoinText);
    f.List("ProP", &ShopDialog::ProP);
    f.Method("OnRefreshClick", &ShopDialog::OnRefreshClick);
    f.Method("OnTipsClick", &ShopDialog::OnTipsClick);
    f.Method("OnRevokeClick", &ShopDialog::OnRevokeClick);
    f.Method("OnCloseClick", &ShopDialog::OnCloseClick);
}

}  // namespace game
