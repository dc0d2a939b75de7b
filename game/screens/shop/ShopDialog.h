#pragma once
// ShopDialog: props for coins. Each entry spends its price and adds its own amount; the coins
// shown are re-read after every purchase. Opened for a prop that ran out and closed without a
// purchase, it offers that prop once more (BuyItemDialog). It holds a running level while open
// and gives back only the hold it found, so opened from the home screen it starts nothing.

#include <vector>

#include "engine/assets/FieldTableFwd.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "framework/ui/stack/IUIStackBehaviour.h"
#include "game/screens/board/LevelDialog.h"
#include "game/screens/board/Props.h"
#include "game/services/ItemType.h"

namespace game {

class ShopDialog : public LevelDialog, public kitbase::ui::IUIShowArgs {
  public:
    static void DescribeFields(engine::FieldTable<ShopDialog>& f);
    static constexpr const char* kPath = "UI/ShopDialog";

    engine::Ref<engine::Text> CoinText;
    int Coin = 0;
    ItemType ItemTypes = ItemType::Coin;
    std::vector<engine::Ref<Props>> ProP;  // 0 shuffle, 1 hint, 2 undo
    ItemType itemType = ItemType::None;    // the prop that brought the player here

    static void Show(ItemType type);

    void OnUIShowArgs(const kitbase::ui::UIArgs& args) override;
    void OnUIClose() override;

    void OnRefreshClick() { Buy(0); }
    void OnTipsClick() { Buy(1); }
    void OnRevokeClick() { Buy(2); }
    void OnCloseClick();
    void UnlockingItem();

  private:
    void ReadCoin();
    void Buy(size_t entry);

    bool heldBefore_ = false;
};

}  // namespace game
