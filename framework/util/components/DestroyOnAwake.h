#pragma once
// Destroys its node at once when it wakes.

#include "engine/core/Behaviour.h"

namespace kitbase::ZMKUtility {

class DestroyOnAwake : public engine::Behaviour {
  protected:
    void Awake() override;
};

}  // namespace kitbase::ZMKUtility
