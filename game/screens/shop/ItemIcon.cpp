#include "game/screens/shop/ItemIcon.h"

#include "engine/assets/FieldTable.h"
#include "game/puzzle/DataController.h"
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
    if (engine::Text* c = cost.Get())
        c->SetText(std::to_string(DataController::Instance()->GetItemCost(itemType)));
    Refresh();
}

// The listener is this widget's while it is enabled.
void ItemAmount::OnEnable() {
    if (Services::Common && handle_ == 0)
        handle_ = Services::Common->AddItemChange(itemType, [this] { Refresh(); });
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
}

}  // namespace game
