#pragma once
// Sets the application's target frame rate when it wakes (through FrameworkHooks), and with
// neverSleep keeps the screen from dimming.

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
