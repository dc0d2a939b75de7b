#pragma once
// Registers the component types of the board, its layer views and the level dialogs (and
// the puzzle core's tile and tray) with the template registry, once at start-up.

namespace game {

void RegisterScreenComponents();

}  // namespace game
