#pragma once
// BuyItemDialog: one prop offered for a video (one of it, then the dialog closes) or for
// kItemPrice coins (three, and it stays open). A video asked for is asked once at a time and
// its reward reaches only this dialog. It holds a running level like the shop.

#include "engine/assets/FieldTableFwd.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/stack/IUIStackBehaviour.h"
#include "game/screens/board/LevelDialog.h"
#include "game/screens/common/VideoRequest.h"
#include "game/services/ItemType.h"

namespace game {

class BuyItemDialog : public LevelDialog, public kitbase::ui::IUIShowArgs {
  public:
    static void DescribeFields(engine::FieldTable<BuyItemDialog>& f);
    static constexpr const char* kPath = "UI/BuyItemDialog";
    static constexpr int ItemPrice = 120;
    static constexpr int kCoinAmount = 3;
    static constexpr float kIconWidth = 88.0f;

    engine::Ref<engine::Text> itemDesLabel;
    engine::Ref<engine::Image> itemIcon;
    ItemType _itemType = ItemType::None;

    static void Show(ItemType type);

    void OnUIShowArgs(const kitbase::ui::UIArgs& args) override;
    void OnUIClose() override;

    void OnVideoGetClick();
    void OnCoinClick();
    void OnCloseClick();
    bool VideoInFlight() const { return video_.InFlight(); }

  private:
    bool heldBefore_ = false;
    bool rewarded_ = false;
    VideoRequest video_;
};

}  // namespace game
