#pragma once
// ModMenu: the view stack of the game's screens and dialogs (home, board, result dialogs).

#include "framework/ui/stack/UIMod.h"

namespace game {

class ModMenu : public kitbase::ui::UIModOf<ModMenu> {};

}  // namespace game
