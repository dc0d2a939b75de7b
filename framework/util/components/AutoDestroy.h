#pragma once
// Destroys its node `delay` seconds after it starts (real time with ignoreTimeScale).

#include "engine/core/Behaviour.h"

namespace kitbase::ZMKUtility {

class AutoDestroy : public engine::Behaviour {
  public:
    float delay = 5.0f;
    bool ignoreTimeScale = false;

  protected:
    void Start() override;

  private:
    engine::Routine DestroyLater();
};

}  // namespace kitbase::ZMKUtility
