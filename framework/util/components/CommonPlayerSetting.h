#pragma once
// Asks for the application's target frame rate when it wakes, and with neverSleep keeps the
// screen from dimming. The desktop paces frames by the display, so the rate is only logged
// (once a run).

#include "engine/core/Behaviour.h"

namespace kitbase::ZMKUtility {

class CommonPlayerSetting : public engine::Behaviour {
  public:
    int targetFrameRate = 60;
    bool neverSleep = true;

  protected:
    void Awake() override;
};

}  // namespace kitbase::ZMKUtility
