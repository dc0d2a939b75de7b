#pragma once
// ItemIcon: an item's picture from the atlas "Item" with its amount ("x3"). ItemAmount: what the
// player holds of one kind, kept up to date while shown; its "add" mark shows when none is left
// (pressing the prop then opens the shop), and a prop's lock until the level it is offered from.

#include <string>

#include "engine/assets/FieldTableFwd.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/services/Item.h"

namespace game {

class ItemIcon : public engine::Behaviour {
  public:
    static void DescribeFields(engine::FieldTable<ItemIcon>& f);
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Text> amountText;
    std::string amountPrefix = "x";

    void SetItem(const Item& item);
};

class ItemAmount : public engine::Behaviour {
  public:
    static void DescribeFields(engine::FieldTable<ItemAmount>& f);
    ItemType itemType = ItemType::Coin;
    engine::Ref<engine::Text> amountText;
    engine::Ref<engine::Text> cost;  // optional: the prop's price
    engine::Ref<engine::Node> add;   // optional: shown when none is left
    // Optional, for a prop: shown below (lock) or from (unlock) the level it is offered from.
    engine::Ref<engine::Node> lockObj;
    engine::Ref<engine::Node> unlockObj;

    void Refresh();

  protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    int handle_ = 0;
};

}  // namespace game
