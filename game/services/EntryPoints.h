#pragma once
// Where the puzzle core and the services call into layers that are not built yet: the result
// dialogs, the effects player, and the game event bus. Each call does nothing
// (or answers "not available") until the owning layer installs its handler at start-up; tests
// install recorders. Reset restores the do-nothing handlers.

#include <functional>
#include <string>
#include <string_view>

namespace game {

class EntryPoints {
  public:
    struct Handlers {
        std::function<void(int star)> showWinDialog;       // WinDialog.Show(star)
        std::function<void()> showReviveDialog;            // ReviveDialog.Show
        std::function<void()> showLoseDialog;              // LoseDialog.Show
        std::function<void(std::string_view)> playEffect;  // effects player: "Audio/..."
        std::function<void(std::string_view)> raiseEvent;  // game event bus, no arguments
    };

    static Handlers& Set();  // fill the handlers of a layer
    static void Reset();

    static void ShowWinDialog(int star);
    static void ShowReviveDialog();
    static void ShowLoseDialog();
    static void PlayEffect(std::string_view audioPath);
    static void RaiseEvent(std::string_view name);  // "SquareClick", "AddPigMoney", ...
};

}  // namespace game
