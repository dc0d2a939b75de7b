#pragma once
// Plays a sound on the effect player each time its node is enabled (a panel's appearance).

#include <string>

#include "engine/core/Behaviour.h"

namespace game {

class PlaySfxOnEnable : public engine::Behaviour {
  public:
    std::string clip;  // asset path; empty plays nothing

  protected:
    void OnEnable() override;
};

}  // namespace game
