#pragma once
// MenuStack: the view stack of the game's screens and dialogs (home, board, result dialogs).

#include "framework/ui/stack/UIMod.h"

namespace game {

class MenuStack : public kitbase::ui::UIModOf<MenuStack> {
  public:
    // True while a dialog lies over the current page (it holds more than one group); false
    // while there is no stack.
    static bool IsDialogShow();
};

}  // namespace game
