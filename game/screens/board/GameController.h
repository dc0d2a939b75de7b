#pragma once
// GameController: the persistent entry that starts a level. Callers (home, level list, result
// and pause dialogs) call Init and then GameBoard::Show; StartLevel does both.

#include "engine/core/Behaviour.h"

namespace game {

class GameController : public engine::Behaviour {
  public:
    // The component in the scene, else a new persistent "GameController" (logs
    // "null GameController").
    static GameController* Instance();

    // Deals a new game of level (Level_Start statistics, milestones 1, 5, 10, 20 and 50).
    // False when the level could not be dealt.
    bool Init(int level, bool isnewgame);

    // The number of playable levels: the tile table's, and the level service's when smaller.
    static int LevelCount();
    // level within 1..LevelCount().
    static int ClampLevel(int level);
    // Init(level, true), then the board on it; false (nothing shown) when it was not dealt.
    static bool StartLevel(int level);
    // The home action: back to the home screen's group, closing everything above; without a
    // home screen every group of the menu stack closes.
    static void GoHome();
};

}  // namespace game
