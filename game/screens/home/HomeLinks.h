#pragma once
// Where the home screen and the ad widgets call into screens that are not built here: the game
// board, the spin, sign-in, gift, shop, settings, theme and get-coin dialogs, the tutorial, the
// tried skin and the spin rule. Each does nothing (or answers "not available") until its
// screen installs a handler through Set(); the home screen hides a button whose screen is
// missing. Reset restores the do-nothing handlers.

#include <functional>

namespace ui {

class HomeLinks {
  public:
    struct Handlers {
        std::function<void(int level)>
            openGameBoard;                  // GameController.Init(level, true); GameBoard.Show
        std::function<void()> showSpin;     // spin dialog
        std::function<void()> showSign;     // sign-in dialog
        std::function<void()> showGift;     // GiftDialog.Show
        std::function<void()> showShop;     // ShopDialog.Show(ItemType.None)
        std::function<void()> showSetting;  // SettingDialog.Show
        std::function<void()> showTheme;    // theme dialog
        std::function<void()> showGetCoin;  // GetCoinDialog.Show
        std::function<void(int level)> guideNovice;  // GuideControllers.ins.Novice(level)
        std::function<bool()> canSpin;               // SpinService.CanSpin
        std::function<void()> clearTrySkin;          // SkinControl.TrySkin cleared
    };

    static Handlers& Set();
    static void Reset();

    static bool HasSpin() { return static_cast<bool>(Set().showSpin); }
    static bool HasSign() { return static_cast<bool>(Set().showSign); }
    static bool HasGift() { return static_cast<bool>(Set().showGift); }
    static bool HasShop() { return static_cast<bool>(Set().showShop); }
    static bool HasSetting() { return static_cast<bool>(Set().showSetting); }
    static bool HasTheme() { return static_cast<bool>(Set().showTheme); }
    static bool HasGuide() { return static_cast<bool>(Set().guideNovice); }
};

// The board on a level; logs and does nothing while no board is installed.
void OpenGameBoard(int level);
void ShowSpinDialog();
void ShowSignDialog();
void ShowGiftDialog();
void ShowShopDialog();
void ShowSettingDialog();
void ShowThemeDialog();
void ShowGetCoinDialog();
void GuideNovice(int level);
bool SpinCanSpin();  // false while no spin rule is installed
void ClearTrySkin();

}  // namespace ui
