#pragma once
// The reward dialogs: GetCoinDialog (coins for a video, through its AdButton), GetItemDialog
// (grants a list of items once, as it shows, and lists them), GiftDialog (the home screen's
// gift: the "GiftData" items after a video, once per player), ReceiveBoxDialog (the treasure
// box's 100 coins, once per box) and FreePropsDialog. Each reward reaches only its own dialog,
// once, and closes that dialog's own group.

#include <memory>
#include <vector>

#include "engine/assets/FieldTableFwd.h"
#include "engine/assets/Template.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Text.h"
#include "framework/ui/stack/IUIStackBehaviour.h"
#include "game/screens/board/LevelDialog.h"
#include "game/screens/common/VideoRequest.h"
#include "game/screens/shop/ItemIcon.h"
#include "game/services/Item.h"

namespace game {

// A reward dialog that holds a running level while open and gives back only the hold it found.
class HoldingDialog : public LevelDialog, public kitbase::ui::IUIShowArgs {
  public:
    void OnUIShowArgs(const kitbase::ui::UIArgs& args) override;
    void OnUIClose() override;
    void OnCloseClick();

  protected:
    // Overlays path with [held, extra...]; the hold is taken once it is open.
    template <class... A>
    static bool OpenHolding(const char* path, A&&... extra);
    virtual void OnShowArgs(const kitbase::ui::UIArgs& args) { (void)args; }

  private:
    bool heldBefore_ = false;
};

class GetCoinDialog : public HoldingDialog {
  public:
    static void DescribeFields(engine::FieldTable<GetCoinDialog>& f);
    static constexpr const char* kPath = "UI/GetCoinDialog";
    engine::Ref<engine::Text> countText;
    static void Show();

  protected:
    void OnShowArgs(const kitbase::ui::UIArgs& args) override;
};

class GetItemDialog : public HoldingDialog {
  public:
    static void DescribeFields(engine::FieldTable<GetItemDialog>& f);
    static constexpr const char* kPath = "UI/GetItemDialog";
    static constexpr float kSpacing = 180.0f;  // between the items listed
    engine::Ref<engine::Node> gridParent;
    std::shared_ptr<const engine::Template> template_;  // one ItemIcon
    static void Show(const std::vector<Item>& items);
    const std::vector<Item>& Granted() const { return granted_; }

  protected:
    void OnShowArgs(const kitbase::ui::UIArgs& args) override;

  private:
    std::vector<Item> granted_;
};

class GiftDialog : public HoldingDialog {
  public:
    static void DescribeFields(engine::FieldTable<GiftDialog>& f);
    static constexpr const char* kPath = "UI/GiftDialog";
    static constexpr const char* kTable = "GiftData";
    std::vector<engine::Ref<ItemIcon>> items;
    std::vector<Item> _gifts;
    static void Show();
    // The gifts of "GiftData"; entries that are no item kind or no positive amount are left out
    // (logged).
    static std::vector<Item> ReadGifts();
    void OnVideoClick();
    bool VideoInFlight() const { return video_.InFlight(); }

  protected:
    void OnShowArgs(const kitbase::ui::UIArgs& args) override;

  private:
    VideoRequest video_;
    bool rewarded_ = false;
};

class ReceiveBoxDialog : public HoldingDialog {
  public:
    static void DescribeFields(engine::FieldTable<ReceiveBoxDialog>& f);
    static constexpr const char* kPath = "UI/ReceiveBoxDialog";
    static constexpr const char* kClaimedKey = "TreasureBoxClaimed";  // enciphered int
    static constexpr int kCoins = 100;
    static void Show(int boxLevel);
    void OnReceiveClick();

  protected:
    void OnShowArgs(const kitbase::ui::UIArgs& args) override;

  private:
    int boxLevel_ = 0;
    bool received_ = false;
};

// FreePropsDialog: the free-props notice; it only opens and closes with the dialog sound.
class FreePropsDialog : public HoldingDialog {
  public:
    static void DescribeFields(engine::FieldTable<FreePropsDialog>& f);
    static constexpr const char* kPath = "UI/FreePropsDialog";
    static void Show();
};

// TreasureBox: the home screen's box filling over ten levels. Each time the home screen comes to
// the front (Check) it shows the progress and, when the box is full and not yet paid, opens
// ReceiveBoxDialog over it, a frame later, once the home screen is the front view.
class TreasureBox : public engine::Behaviour {
  public:
    static void DescribeFields(engine::FieldTable<TreasureBox>& f);
    engine::Ref<engine::Image> ProgressImage;
    engine::Ref<engine::Text> ProgressText;
    engine::Ref<engine::Node> ON;
    engine::Ref<engine::Node> OFF;
    int Progress = 0;
    int ProgressNum = 10;

    void Refresh(bool openWhenDue);
    void Check();

  protected:
    void Start() override { Refresh(false); }

  private:
    engine::Routine CheckLater();
};

}  // namespace game
