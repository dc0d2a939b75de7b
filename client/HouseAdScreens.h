#pragma once
// HouseAdScreens: what the house ads need of the screens above the client layer: the house-ad
// dialog, the tip and the busy indicator. The game installs them at start-up; without them the
// dialog does not open (logged) and tips go to the log.

#include <functional>
#include <string>

namespace gameclient {

class HouseAdScreens {
  public:
    struct Handlers {
        std::function<void(std::function<void(bool)> onReward)> showDialog;  // TarnAdDialog.Show
        std::function<void(const std::string& text)> showTip;                // CommonTip
        std::function<void()> showWait;                                      // WaitTip
        std::function<void()> hideWait;
    };

    static Handlers& Set();
    static void Reset();

    static void ShowDialog(std::function<void(bool)> onReward);
    static void ShowTip(const std::string& text);
    static void ShowWait();
    static void HideWait();
};

}  // namespace gameclient
