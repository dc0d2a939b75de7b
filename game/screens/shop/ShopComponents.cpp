/*
 * Makes the shop's dialogs and widgets available to templates by registering each type under a
 * name together with its DescribeFields, which lists the fields and methods a template may set and
 * bind. It has to run before a template that uses one of these names is built.
 */
#include "game/screens/shop/ShopComponents.h"

#include "engine/assets/ComponentRegistry.h"
#include "game/screens/shop/BuyItemDialog.h"
#include "game/screens/shop/ItemIcon.h"
#include "game/screens/shop/RewardDialogs.h"
#include "game/screens/shop/ShopDialog.h"

namespace game {

void RegisterShopComponents() {
    using engine::ComponentRegistry;
    ComponentRegistry::Register<ShopDialog>("ShopDialog", &ShopDialog::DescribeFields);
    ComponentRegistry::Register<BuyItemDialog>("BuyItemDialog", &BuyItemDialog::DescribeFields);
    // HoldingDialog is not registered itself; its five subclasses are, and each lists the
    // inherited OnCloseClick in its own DescribeFields.
    ComponentRegistry::Register<GetCoinDialog>("GetCoinDialog", &GetCoinDialog::DescribeFields);
    ComponentRegistry::Register<GetItemDialog>("GetItemDialog", &GetItemDialog::DescribeFields);
    ComponentRegistry::Register<GiftDialog>("GiftDialog", &GiftDialog::DescribeFields);
    ComponentRegistry::Register<ReceiveBoxDialog>("ReceiveBoxDialog",
                                                  &ReceiveBoxDialog::DescribeFields);
    ComponentRegistry::Register<FreePropsDialog>("FreePropsDialog",
                                                 &FreePropsDialog::DescribeFields);
    ComponentRegistry::Register<TreasureBox>("TreasureBox", &TreasureBox::DescribeFields);
    // GetItemDialog looks for this component on every copy of its template, and GiftDialog's slots
    // are of this type too.
    ComponentRegistry::Register<ItemIcon>("ItemIcon", &ItemIcon::DescribeFields);
    ComponentRegistry::Register<ItemAmount>("ItemAmount", &ItemAmount::DescribeFields);
}

}  // namespace game
