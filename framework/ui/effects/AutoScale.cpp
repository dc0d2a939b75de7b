#include "framework/ui/effects/AutoScale.h"

#include <cmath>

#include "engine/assets/FieldTable.h"
#include "engine/core/Time.h"

namespace kitbase::ui {

float AdvancePhase(float t, float dt, float speed) {
    const float next = t + dt * speed;
    const float phase = next - std::floor(next);
    return phase < 1.0f ? phase : 0.0f;  // rounding can land on 1 for tiny negatives
}

void AutoScale::DescribeFields(engine::FieldTable<AutoScale>& f) {
    f.Vec3("from", &AutoScale::from);
    f.Vec3("to", &AutoScale::to);
    f.Ref("target", &AutoScale::target);
    f.Field("curve", &AutoScale::curve);
    f.Float("speed", &AutoScale::speed);
}

void AutoScale::Update() {
    t = AdvancePhase(t, engine::Time::DeltaTime(), speed);
    if (engine::Node* n = target.Get()) n->localScale = engine::Lerp(from, to, curve.Evaluate(t));
}

}  // namespace kitbase::ui
