#pragma once
// Turns its node each frame by eulerAngle x frame time (unscaled time when timeScale is
// false). The plane turns about z only, so x and y are ignored.

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace kitbase {

class Rotate : public engine::Behaviour {
  public:
    engine::Vec3 eulerAngle{0.0f, 0.0f, 0.0f};
    bool timeScale = true;

  protected:
    void Update() override;
};

}  // namespace kitbase
