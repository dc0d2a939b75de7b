#pragma once
// HomeShortcut: the play flags once the start-up has shown the home screen, so the services are
// loaded and the home screen lies under the board as after Play.
//   --numbers N (with or without --autoplay): the number-pair board on level N (NumberHarness).
//   --level N (with or without --autoplay): the harness opens the board on level N.
//   --show NAME: the named dialog or page opens (ShowTargets); the game then runs as usual.
//   --autoplay alone: the game plays itself from the home screen. It takes the day's sign-in
//     when its dialog opens ("autoplay: sign-in day N"), turns the wheel once when the home
//     screen offers a spin ("autoplay: spin <ItemId> x<Amount>"), presses Play, makes the
//     harness's moves, and on a win presses the dialog's home button; back home it prints
//     "home: <level text>" and plays on; the treasure box that opens by itself is received. A
//     loss is retried. With --frames the exit code is 0
//     only when the last finished level was won.

#include <optional>
#include <ostream>

#include "desktop/Options.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace desktop {

class AutoPlayer;

class HomeShortcut : public engine::Behaviour {
  public:
    static constexpr float kPressDelay = 0.5f;  // game seconds before a dialog or Play is pressed

    explicit HomeShortcut(Options options) : options_(std::move(options)) {}

    // Waits for the home screen when a play flag is given; false otherwise.
    static bool Start(const Options& options);
    static int ExitCode(const Options& options, int current);

    std::ostream* out = nullptr;  // result lines (stdout when null)
    std::optional<bool> lastWon;

  protected:
    void Update() override;

  private:
    void PlayFromHome();
    bool Daily(float dt);  // the sign-in and spin dialogs; true while one is in front
    void Print(const std::string& line);

    Options options_;
    engine::Ref<AutoPlayer> player_;
    const void* dialog_ = nullptr;  // the result dialog being handled
    float wait_ = 0.0f;
    float sinceMove_ = 0.0f;
    bool homeReported_ = false;
    bool spinOffered_ = false;          // the wheel was opened from this visit home
    const void* spinDialog_ = nullptr;  // the wheel being turned
    bool spinPressed_ = false;
    const void* closed_ = nullptr;  // the daily dialog whose close was pressed
};

}  // namespace desktop
