/*
 * Samples a curve into a graphic's alpha each frame, after advancing the phase, so the first
 * update already shows a moved phase. Awake looks the graphic up once; without one the phase still
 * advances but no alpha is written.
 */
#include "framework/ui/effects/CurveAlpha.h"

#include "engine/assets/FieldTable.h"
#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "framework/ui/effects/AutoScale.h"

namespace kitbase::ui {

void CurveAlpha::DescribeFields(engine::FieldTable<CurveAlpha>& f) {
    f.Float("speed", &CurveAlpha::speed);
    f.Field("curve", &CurveAlpha::curve);
    f.Float("t", &CurveAlpha::t);
}

void CurveAlpha::Awake() {
    graphic_ = engine::Ref<engine::Graphic>(node()->GetComponent<engine::Graphic>());
}

void CurveAlpha::Update() {
    t = AdvancePhase(t, engine::Time::DeltaTime(), speed);
    if (engine::Graphic* g = graphic_.Get()) g->color.a = curve.Evaluate(t);
}

}  // namespace kitbase::ui
