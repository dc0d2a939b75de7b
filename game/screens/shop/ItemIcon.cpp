/*
 * Shows items in two ways: ItemIcon draws a given item once, and ItemAmount follows the player's
 * stock of one kind. ItemAmount listens for changes between OnEnable and OnDisable, and each
 * change runs Refresh, which rereads the amount from Services::Common. Its price and lock state
 * are set in Start and are not touched by Refresh.
 */
#include "game/screens/shop/ItemIcon.h"

#include "engine/assets/FieldTable.h"
#include "game/puzzle/DataController.h"
#include "game/screens/shop/ShopRules.h"
#include "game/services/Services.h"

namespace game {

void ItemIcon::SetItem(const Item& item) {
    if (engine::Text* t = amountText.Get()) t->SetText(amountPrefix + std::to_string(item.Amount));
    if (engine::Image* i = icon.Get()) {
        i->SetSprite(std::string(Item::kIconAtlas) + "#" + item.Icon());
        i->SetNativeSize();
    }
}

void ItemIcon::DescribeFields(engine::FieldTable<ItemIcon>& f) {
    f.Ref("icon", &ItemIcon::icon);
    f.Ref("amountText", &ItemIcon::amountText);
    f.String("amountPrefix", &ItemIcon::amountPrefix);
}

void ItemAmount::Start() {
    DataController* data = DataController::Instance();
    if (engine::Text* c = cost.Get()) c->SetText(std::to_string(data->GetItemCost(itemType)));
    // During a game the level being played decides, otherwise the player's saved level, or 1 when
    // there are no services.
    const int level =
        data->IsInGame() ? data->PlayedLevel() : (Services::Common ? Services::Common->Level : 1);
    const bool open = level >= ShopRules::UnlockLevel(itemType);
    if (engine::Node* n = lockObj.Get()) n->SetActive(!open);
    if (engine::Node* n = unlockObj.Get()) n->SetActive(open);
    Refresh();
}

// The listener is this widget's while it is enabled.
void ItemAmount::OnEnable() {
    // A handle of 0 means no listener, so enabling twice does not add a second one. The callback
    // captures this, which is why OnDisable has to remove it.
    if (Services::Common && handle_ == 0)
        handle_ = Services::Common->AddItemChange(itemType, [this] { Refresh(); });
    // Picks up changes made while the widget was disabled and heard nothing.
    Refresh();
}

void ItemAmount::OnDisable() {
    if (Services::Common && handle_ != 0) Services::Common->RemoveItemChange(itemType, handle_);
    handle_ = 0;
}

void ItemAmount::Refresh() {
    const int amount = Services::Common ? Services::Common->GetItemAmount(itemType) : 0;
    if (engine::Text* t = amountText.Get()) t->SetText(std::to_string(amount));
    if (engine::Node* a = add.Get()) a->SetActive(amount <= 0);
}

void ItemAmount::DescribeFields(engine::FieldTable<ItemAmount>& f) {
    f.Enum("itemType", &ItemAmount::itemType,
           {{"Coin", ItemType::Coin},
            {"Tips", ItemType::Tips},
            {"Refresh", ItemType::Refresh},
            {"Revoke", ItemType::Revoke}});
    f.Ref("amountText", &ItemAmount::amountText);
    f.Ref("cost", &ItemAmount::cost);
    f.Ref("add", &ItemAmount::add);
    f.Ref("lockObj", &ItemAmount::lockObj);
    f.Ref("unlockObj", &ItemAmount::unlockObj);
}

}  // namespace game
