#pragma once
// Connects the screens' ads, statistics and remote settings (PlatformCalls) to the client
// layer: videos and interstitials through the game's ad service, statistics through the
// client's stat events, settings from the client configuration.

namespace game {

class PlatformLinks {
  public:
    static void Install();
};

}  // namespace game
