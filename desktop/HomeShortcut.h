#pragma once
// HomeShortcut: --level and --autoplay open the board once the start-up has shown the home
// screen, so the services are loaded and the home screen lies under the board as after Play.

#include "desktop/Options.h"
#include "engine/core/Behaviour.h"

namespace desktop {

class HomeShortcut : public engine::Behaviour {
  public:
    explicit HomeShortcut(Options options) : options_(std::move(options)) {}

    // Waits for the home screen when a shortcut flag is given; false otherwise.
    static bool Start(const Options& options);

  protected:
    void Update() override;

  private:
    Options options_;
};

}  // namespace desktop
