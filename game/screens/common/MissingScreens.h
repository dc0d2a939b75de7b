#pragma once
// MissingScreens: the calls into screens this game does not have yet: the tutorial,
// the spin, sign-in, help, settings and rate-us dialogs and the tutorial's highlight
// rects. A screen, once
// it exists, installs its handler here at start-up and its callers then call it directly. A call
// without a handler logs once and does nothing (a query answers "no"); a button that would open
// a missing screen is hidden (Has...).

#include <functional>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace game {

class MissingScreens {
  public:
    struct Handlers {
        std::function<void()> showGuideBoard;    // GuideBoard.Show
        std::function<bool()> isGuideShown;      // GuideBoard.Ins exists
        std::function<void()> closeGuide;        // the shown guide step
        std::function<void(int level)> guideNovice;  // GuideControllers.ins.Novice(level)
        std::function<void(const std::vector<engine::Rect>&)> injectGuidePosRect;
        std::function<void()> showRateUs;
        std::function<void()> showSpin;
        std::function<bool()> canSpin;  // SpinService.CanSpin
        std::function<void()> showSign;
        std::function<void()> showSetting;  // SettingDialog.Show
        std::function<void()> showHelp;
    };

    static Handlers& Set();
    static void Reset();  // no handlers; each missing call logs once again

    // Whether a screen is there to open (its button is shown).
    static bool HasGuide() { return static_cast<bool>(Set().guideNovice); }
    static bool HasSpin() { return static_cast<bool>(Set().showSpin); }
    static bool HasSign() { return static_cast<bool>(Set().showSign); }
    static bool HasSetting() { return static_cast<bool>(Set().showSetting); }
    static bool HasHelp() { return static_cast<bool>(Set().showHelp); }

    static void ShowGuideBoard();
    static bool IsGuideShown();
    static void CloseGuide();
    static void GuideNovice(int level);
    static void InjectGuidePosRect(const std::vector<engine::Rect>& rects);
    static void ShowRateUs();
    static void ShowSpin();
    static bool SpinCanSpin();
    static void ShowSign();
    static void ShowSetting();
    static void ShowHelp();

  private:
    static void LogMissing(std::string_view what);
};

}  // namespace game
