#pragma once
// MissingScreens: the calls into screens this game does not have yet: the help, settings and
// rate-us dialogs. A screen, once it exists, installs its handler here at start-up and its
// callers then call it directly. A call without a handler logs once and does nothing (a query
// answers "no"); a button that would open a missing screen is hidden (Has...).

#include <functional>
#include <string_view>

namespace game {

class MissingScreens {
  public:
    struct Handlers {
        std::function<void()> showRateUs;
        std::function<void()> showSetting;  // SettingDialog.Show
        std::function<void()> showHelp;
    };

    static Handlers& Set();
    static void Reset();  // no handlers; each missing call logs once again

    // Whether a screen is there to open (its button is shown).
    static bool HasGuide() { return false; }  // the older guide: in no scene of the game
    static bool HasSetting() { return static_cast<bool>(Set().showSetting); }
    static bool HasHelp() { return static_cast<bool>(Set().showHelp); }

    static void ShowRateUs();
    static void ShowSetting();
    static void ShowHelp();

  private:
    static void LogMissing(std::string_view what);
};

}  // namespace game
