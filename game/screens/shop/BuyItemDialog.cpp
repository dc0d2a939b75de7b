/*
 * Offers one prop for a watched video or for coins and stops the level while it is open. Show
 * notes whether the game was already held, passes that with the prop type through the open
 * arguments, then stops the game; OnUIShowArgs stores both and fills in the text and icon. The
 * video path pays at most once per opening and closes the dialog, while the coin path can be
 * repeated. OnUIClose uses the stored hold to decide whether the game may run again.
 */
#include "game/screens/shop/BuyItemDialog.h"

#include <string>

#include "client/StatEvent.h"
#include "engine/assets/FieldTable.h"
#include "framework/localization/LocalizedUtil.h"
#include "game/audio/AudioManager.h"
#include "game/puzzle/DataController.h"
#include "game/screens/common/CommonTip.h"
#include "game/screens/shop/ShopRules.h"
#include "game/services/Item.h"
#include "game/services/Services.h"

namespace game {

using kitbase::localization::LocalizedUtil;

void BuyItemDialog::Show(ItemType type) {
    DataController* data = DataController::Instance();
    // Must be read before SetGameStart(false) below, so that OnUIClose can tell an earlier hold
    // from the one this dialog adds.
    const bool held = data->IsHeld(GateReason::Dialog);
    if (!Open(kPath, kitbase::ui::UIArgs(type, held))) return;
    gameclient::StatEvent::Ad_GetRune.Trigger(kitbase::json::JObject{{"Open", 1}});
    data->SetGameStart(false);
    AudioManager::PlayEffect("Audio/dialog");
}

void BuyItemDialog::OnUIShowArgs(const kitbase::ui::UIArgs& args) {
    auto [type, held] = args.As<ItemType, bool>();
    _itemType = type;
    heldBefore_ = held;
    rewarded_ = false;
    const std::string key = "ItemDes_" + std::to_string(static_cast<int>(type));
    if (engine::Text* t = itemDesLabel.Get()) t->SetText(LocalizedUtil::T(key));
    if (engine::Image* icon = itemIcon.Get()) {
        icon->SetSprite(std::string(Item::kIconAtlas) + "#" + Item::GetIcon(type));
        icon->SetNativeSize();
        const engine::Vec2 size = icon->node()->sizeDelta;
        // Scales to a fixed width and keeps the proportions: a 176 x 220 sprite becomes 88 x 110.
        // The check avoids dividing by a zero width.
        if (size.x > 0) icon->node()->sizeDelta = {kIconWidth, size.y * kIconWidth / size.x};
    }
}

void BuyItemDialog::OnUIClose() {
    LevelDialog::OnUIClose();
    if (!heldBefore_ && !AnyOpen(this)) DataController::Instance()->SetGameStart(true);
    AudioManager::PlayEffect("Audio/dialog");
}

void BuyItemDialog::OnVideoGetClick() {
    if (IsClosing() || rewarded_) return;
    video_.Start(this, [this] {
        // The callback runs when the video is done, so the state tested at the click may have
        // changed and is tested again.
        if (rewarded_ || IsClosing()) return;
        rewarded_ = true;
        if (Services::Common) Services::Common->ChangeItemAmount(_itemType, 1);
        CloseSelf();
        ui::CommonTip::Show(LocalizedUtil::T("UI_BUYITEMDIALOG_ONVIDEOGETCLICK"));
        gameclient::StatEvent::Ad_GetRune.Trigger(kitbase::json::JObject{{"AdReceive", 1}});
    });
}

void BuyItemDialog::OnCoinClick() {
    if (IsClosing() || !Services::Common) return;
    // The price is this dialog's own constant, 120 for three, while ShopDialog takes its prices
    // from DataController.
    if (!ShopRules::Buy(*Services::Common, ItemPrice, _itemType, kCoinAmount)) {
        ui::CommonTip::Show(LocalizedUtil::T("UI_BUYITEMDIALOG_ONCOINCLICK_1"));
        AudioManager::PlayEffect("Audio/nomoney");
        return;
    }
    ui::CommonTip::Show(LocalizedUtil::T("UI_BUYITEMDIALOG_ONCOINCLICK"));
}

void BuyItemDialog::OnCloseClick() {
    if (IsClosing()) return;
    CloseSelf();
}

void BuyItemDialog::DescribeFields(engine::FieldTable<BuyItemDialog>& f) {
    f.Ref("itemDesLabel", &BuyItemDialog::itemDesLabel);
    f.Ref("itemIcon", &BuyItemDialog::itemIcon);
    f.Method("OnVideoGetClick", &BuyItemDialog::OnVideoGetClick);
    f.Method("OnCoinClick", &BuyItemDialog::OnCoinClick);
    f.Method("OnCloseClick", &BuyItemDialog::OnCloseClick);
}

}  // namespace game
