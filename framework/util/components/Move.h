#pragma once
// Moves its node each frame by speed x frame time along the node's own axes (x and y; the
// plane has no depth, so z is ignored).

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace kitbase {

class Move : public engine::Behaviour {
  public:
    engine::Vec3 speed{0.0f, 0.0f, 10.0f};

  protected:
    void Update() override;
};

}  // namespace kitbase
