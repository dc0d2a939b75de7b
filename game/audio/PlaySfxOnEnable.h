#pragma once
// Plays a sound on the effect player each time its node is enabled (a panel's appearance).

#include <string>

#include "engine/assets/FieldTableFwd.h"
#include "engine/core/Behaviour.h"

namespace game {

class PlaySfxOnEnable : public engine::Behaviour {
  public:
    // The fields and methods its templates may set and bind.
    static void DescribeFields(engine::FieldTable<PlaySfxOnEnable>& f);
    std::string clip;  // asset path; empty plays nothing

  protected:
    void OnEnable() override;
};

}  // namespace game
