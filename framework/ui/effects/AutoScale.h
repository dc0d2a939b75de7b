#pragma once
// AutoScale: pulses a node's scale for ever: each frame the phase t advances by dt x speed
// (wrapping at 1) and the target's scale is from..to at curve(t). No target: nothing moves.

#include "engine/assets/FieldTableFwd.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/tween/AnimationCurve.h"

namespace kitbase::ui {

class AutoScale : public engine::Behaviour {
  public:
    engine::Vec3 from{1.0f, 1.0f, 1.0f};
    engine::Vec3 to{1.0f, 1.0f, 1.0f};
    engine::Ref<engine::Node> target;
    engine::AnimationCurve curve;
    float speed = 1.0f;
    float t = 0.0f;

    static void DescribeFields(engine::FieldTable<AutoScale>& f);

  protected:
    void Awake() override { t = 0.0f; }
    void Update() override;
};

// The phase after a frame: frac(t + dt x speed), always in [0, 1).
float AdvancePhase(float t, float dt, float speed);

}  // namespace kitbase::ui
