#pragma once
// GameScene: what the board and its dialogs need in a scene, until the start-up screen sets
// the scene up: the UI root with the menu view stack, the audio players, the services, the
// screen component types, the pointer's raycast source, and the puzzle core's result, effect and
// event entry points routed to the dialogs, the effect player and the game events.

#include "engine/core/Node.h"

namespace game {

class GameScene {
  public:
    // Builds it in the active scene (once per scene; later calls return the same root).
    static engine::Node* Build();
    // The entry points back to their do-nothing state.
    static void Uninstall();
};

}  // namespace game
