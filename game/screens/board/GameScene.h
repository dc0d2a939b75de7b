#pragma once
// GameScene: what the board and its dialogs need in a scene of their own (the test harness's
// levels, the board tests): the UI root with the menu view stack and the tip stack, the audio
// players, the services, the component types, and the subscriptions to the puzzle's outcomes.

#include "engine/core/Node.h"

namespace game {

class GameScene {
  public:
    static constexpr int kTipOrder = 4000;  // sorting order of the tip stack's canvas

    // Builds it in the active scene (once per scene; later calls return the same root).
    static engine::Node* Build();
    // The puzzle's outcomes reach the profile (a win is recorded) and the result dialogs (the
    // win once the last triple has popped, the revive at the first failure, the loss at the
    // second). Build does it; a start-up that builds its own scene calls it.
    static void Subscribe();
    // Ends those subscriptions and the game events'.
    static void Uninstall();
};

}  // namespace game
