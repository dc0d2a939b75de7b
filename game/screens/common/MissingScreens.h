#pragma once
// MissingScreens: the calls into screens this game does not have yet: the shop, the tutorial,
// the piggy bank, the gift, theme, help, settings, get-coin and rate-us dialogs,
// the skin and theme unlocks, the tried skin and the tutorial's highlight rects. A screen, once
// it exists, installs its handler here at start-up and its callers then call it directly. A call
// without a handler logs once and does nothing (a query answers "no"); a button that would open
// a missing screen is hidden (Has...).

#include <functional>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "game/services/ItemType.h"

namespace game {

class MissingScreens {
  public:
    struct Handlers {
        std::function<void(ItemType)> showShop;  // ShopDialog.Show(kind); None from the home
        std::function<void()> showPiggyBank;
        std::function<void()> showRateUs;
        std::function<void()> showGift;     // GiftDialog.Show
        std::function<void()> showSetting;  // SettingDialog.Show
        std::function<void()> showTheme;
        std::function<void()> showHelp;
        std::function<void()> showGetCoin;             // GetCoinDialog.Show
        std::function<void(int level)> unlockByLevel;  // the skin and theme tied to a level
        std::function<void()> clearTrySkin;            // SkinControl.TrySkin cleared
    };

    static Handlers& Set();
    static void Reset();  // no handlers; each missing call logs once again

    // Whether a screen is there to open (its button is shown).
    static bool HasShop() { return static_cast<bool>(Set().showShop); }
    static bool HasGuide() { return false; }  // the older guide: in no scene of the game
    static bool HasPiggyBank() { return static_cast<bool>(Set().showPiggyBank); }
    static bool HasGift() { return static_cast<bool>(Set().showGift); }
    static bool HasSetting() { return static_cast<bool>(Set().showSetting); }
    static bool HasTheme() { return static_cast<bool>(Set().showTheme); }
    static bool HasHelp() { return static_cast<bool>(Set().showHelp); }

    static void ShowShop(ItemType type);
    static void ShowPiggyBank();
    static void ShowRateUs();
    static void ShowGift();
    static void ShowSetting();
    static void ShowTheme();
    static void ShowHelp();
    static void ShowGetCoin();
    static void UnlockByLevel(int level);
    static void ClearTrySkin();

  private:
    static void LogMissing(std::string_view what);
};

}  // namespace game
