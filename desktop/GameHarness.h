#pragma once
// GameHarness: the flags that open the board directly and let the game play itself, until the
// start-up and home screens exist.
//   --level N   the board on level N (clamped to the level count); home leaves an empty page
//   --autoplay  every 0.4 s of game time one move through the tile tap path: a tap where the
//               tutorial's finger points while it shows, else the game's own hint, else the
//               first lit tile; on a result dialog "next" after a win and "again" after a loss.
//               Prints "autoplay: level N won|lost" per finished level.

#include <optional>
#include <ostream>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace desktop {

struct Options;

class AutoPlayer : public engine::Behaviour {
  public:
    static constexpr float kMoveInterval = 0.4f;

    std::ostream* out = nullptr;  // where the result lines go (stdout when null)
    std::optional<bool> lastWon;  // the last finished level's result
    int finished = 0;

    // One move now (tests call it directly).
    void Move();

  protected:
    void Update() override;

  private:
    void Report(bool won);
    float sinceMove_ = 0.0f;
    engine::Ref<engine::Behaviour> reported_;  // the result dialog already reported
};

class GameHarness {
  public:
    // Builds the game scene and opens the board when --level or --autoplay was given; true
    // when it did.
    static bool Start(const Options& options);
    // The exit code: with --autoplay and --frames, 0 when the last finished level was won and
    // 1 otherwise; else `current`.
    static int ExitCode(const Options& options, int current);
    static AutoPlayer* Player();
};

}  // namespace desktop
