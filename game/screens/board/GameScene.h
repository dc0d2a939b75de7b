#pragma once
// GameScene: what the board and its dialogs need in a scene of their own (the test harness's
// levels, the board tests): the UI root with the menu view stack and the tip stack, the audio
// players, the services, the component types, and the puzzle core's entry points.

#include "engine/core/Node.h"

namespace game {

class GameScene {
  public:
    static constexpr int kTipOrder = 4000;  // sorting order of the tip stack's canvas

    // Builds it in the active scene (once per scene; later calls return the same root).
    static engine::Node* Build();
    // Routes the puzzle core's result, effect and event entry points to the dialogs, the
    // effect player and the game events (Build does it; a start-up that builds its own scene
    // calls it).
    static void InstallEntryPoints();
    // The entry points back to their do-nothing state.
    static void Uninstall();
};

}  // namespace game
