#pragma once
// Sets puzzle counters that no consistent game reaches, for tests of the rules at their edges.

#include "game/puzzle/TilePuzzle.h"

namespace game {

struct TilePuzzleProbe {
    static void SetTime(TilePuzzle& p, float time) { p.time_ = time; }
    static void SetSquareLeft(TilePuzzle& p, int left) { p.squareLeft_ = left; }
};

}  // namespace game
