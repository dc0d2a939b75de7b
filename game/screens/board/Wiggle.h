#pragma once
// Wiggle: a looping rock of its node about its pivot while enabled (the prop buttons'
// attention animation); disabling it puts the node upright again.

#include "engine/assets/FieldTableFwd.h"
#include "engine/core/Behaviour.h"
#include "engine/tween/TweenHandle.h"

namespace game {

class Wiggle : public engine::Behaviour {
  public:
    // The fields and methods its templates may set and bind.
    static void DescribeFields(engine::FieldTable<Wiggle>& f);
    float angle = 8.0f;   // degrees either way
    float period = 0.3f;  // seconds per swing

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    engine::TweenHandle swing_;
};

}  // namespace game
