#pragma once
// NumberHarness: --numbers N opens the number-pair board on level N over the home screen, as a
// build that offers the mode would. With --autoplay, every 0.4 s of game time the board's own
// tip prop picks a pair through the tap path (the shuffle prop when no pair can be picked); on
// a result dialog it presses "next" after a win and "again" after a loss, and prints
// "autoplay: numbers level N won|lost" per finished level.

#include <optional>
#include <ostream>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace desktop {

struct Options;

class NumberPlayer : public engine::Behaviour {
  public:
    static constexpr float kMoveInterval = 0.4f;

    std::ostream* out = nullptr;  // where the result lines go (stdout when null)
    std::optional<bool> lastWon;
    int finished = 0;

    void Move();  // one move now (tests call it directly)

  protected:
    void Update() override;

  private:
    void Report(bool won);
    float sinceMove_ = 0.0f;
    engine::Ref<engine::Behaviour> reported_;
};

class NumberHarness {
  public:
    // Opens the board when --numbers was given; true when it did.
    static bool Start(const Options& options);
    // With --numbers, --autoplay and --frames: 0 when the last finished level was won, else 1;
    // otherwise `current`.
    static int ExitCode(const Options& options, int current);
    static NumberPlayer* Player();
};

}  // namespace desktop
