#pragma once
// MenuStack: the view stack of the game's screens and dialogs (home, board, result dialogs).

#include "framework/ui/stack/UIMod.h"

namespace game {

class MenuStack : public kitbase::ui::UIModOf<MenuStack> {};

}  // namespace game
