#pragma once
// Keeps its node across scene loads, from the moment it wakes.

#include "engine/core/Behaviour.h"

namespace kitbase {

class DontDestroyThis : public engine::Behaviour {
  protected:
    void Awake() override;
};

}  // namespace kitbase
