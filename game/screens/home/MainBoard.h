#pragma once
// MainBoard: the home screen. Shows the player's level, starts a level, opens the level list
// and the meta-game dialogs, and keeps the spin button's hint and the banner up to date.

#include <vector>

#include "engine/assets/FieldTableFwd.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "framework/ui/stack/SingleUiBehaviour.h"
#include "framework/ui/stack/UIGroup.h"
#include "game/screens/shop/RewardDialogs.h"

namespace ui {

class MainBoard : public kitbase::ui::SingleUiBehaviour<MainBoard> {
  public:
    // The fields and methods its templates may set and bind.
    static void DescribeFields(engine::FieldTable<MainBoard>& f);
    static constexpr const char* kPath = "UI/MainBoard";

    engine::Ref<engine::Node> spinAnim;  // the spin button, wiggling while a spin is free
    engine::Ref<engine::Text> LevelText;
    engine::Ref<engine::Node> spinRedPoint;
    engine::Ref<engine::Node> giftBox;
    // Buttons shown only while their dialog is installed.
    engine::Ref<engine::Node> signBtn;
    engine::Ref<engine::Node> shopBtn;
    engine::Ref<engine::Node> settingBtn;
    engine::Ref<engine::Node> photoBtn;
    engine::Ref<engine::Node> guideBtn;
    engine::Ref<game::TreasureBox> treasureBox;
    int _level = 0;

    // The group of the home screen on the menu stack; the result dialogs' home buttons return
    // to it.
    static inline kitbase::ui::UIGroupPtr Group;

    static void Show();  // covers the menu stack with the home screen
    void CheckGiftBox();
    void CheckSpin(bool timeCountEnd);
    bool SpinAnimating() const { return spinAnimating_; }

    // --- buttons ---
    void OnGameClick();
    void OnMenuClick();
    void OnSpinClick();
    void OnSignClick();
    void GiftOnClick();
    void OnGiftClick();
    void ShopOnClick();
    void OnGetCoinClick();  // the coin balance's plus
    void OnsettingOnclick();
    void OnPhotoClick();
    void OnMoreGameClick();
    void GiodeShow();
    void OnVipClick() {}

    void OnUIShow(const kitbase::ui::UIArgs& args) override;
    void OnUIResume(bool fromCover) override;
    void OnUIPause(bool cover) override;

    // The level shown and played: the profile's level within the level count.
    static int ShownLevel();

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    void UpdateLevelText();
    void ShowBanner();
    void ShowInstalledButtons();

    int canSpinHandle_ = 0;
    bool spinAnimating_ = false;
};

}  // namespace ui
