#pragma once
// MenuStack: the view stack of the game's screens and dialogs (home, board, result dialogs).

#include "engine/core/Node.h"
#include "framework/ui/stack/UIMod.h"

namespace game {

class MenuStack : public kitbase::ui::UIModOf<MenuStack> {
  public:
    // True while a dialog lies over the current page (it holds more than one group); false
    // while there is no stack.
    static bool IsDialogShow();

    // The group that holds `view` as one of its views (a view closing itself steps back its own
    // group, not whatever is on top), or null.
    kitbase::ui::UIGroupPtr GroupHolding(const engine::Node* view) const;
};

}  // namespace game
