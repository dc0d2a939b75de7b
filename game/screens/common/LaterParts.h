#pragma once
// Where the board and its dialogs call into screens that are not built yet: the shop, the
// tutorial, the spin, theme, help and rate-us dialogs, the common tip,
// localized texts and the home screen. Each does nothing (or answers
// "none") until its screen installs a handler through Set(); the buttons that would open a
// missing screen are hidden by the board and dialogs. Reset restores the do-nothing handlers.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "framework/ui/stack/UIGroup.h"
#include "game/services/ItemType.h"

namespace game {

class LaterParts {
  public:
    struct Handlers {
        std::function<void(const std::string& text)> showTip;         // CommonTip.Show
        std::function<std::string(const std::string& key)> localize;  // the text of a key
        std::function<void(ItemType)> showShop;                       // ShopDialog.Show(kind)
        std::function<void()> showGuideBoard;                         // GuideBoard.Show
        std::function<bool()> isGuideShown;                           // GuideBoard.Ins exists
        std::function<void()> closeGuide;                             // the shown guide step
        std::function<void()> showRateUs;
        std::function<void()> showSpin;
        std::function<void()> showTheme;
        std::function<void()> showHelp;
        std::function<void(const std::vector<engine::Rect>&)> injectGuidePosRect;
        std::function<void()> hideBanner;
        std::function<void()> clearTrySkin;                       // SkinControl.TrySkin cleared
        std::function<kitbase::ui::UIGroupPtr()> mainBoardGroup;  // MainBoard.Group
    };

    static Handlers& Set();
    static void Reset();

    // Whether a screen is there to open (its button is shown).
    static bool HasShop() { return static_cast<bool>(Set().showShop); }
    static bool HasSpin() { return static_cast<bool>(Set().showSpin); }
    static bool HasTheme() { return static_cast<bool>(Set().showTheme); }
    static bool HasHelp() { return static_cast<bool>(Set().showHelp); }
};

void ShowTip(const std::string& text);
// The localized text of a key; a built-in English text for the board's keys, else the key.
std::string Localize(const std::string& key);
// The localized text with "{0}" replaced by value; a text without "{0}" stays as it is.
std::string LocalizeFormat(const std::string& key, const std::string& value);
void ShowShop(ItemType type);
void ShowGuideBoard();
bool IsGuideShown();
void CloseGuide();
void ShowRateUs();
void ShowSpin();
void ShowTheme();
void ShowHelp();
void InjectGuidePosRect(const std::vector<engine::Rect>& rects);
void HideBanner();
void ClearTrySkin();
// The home screen's group on the menu stack, or null while there is none.
kitbase::ui::UIGroupPtr MainBoardGroup();

}  // namespace game
