/*
 * Fits one radius to the target's corners and eases it in from a scaled start; a 60 by 80 target
 * gets radius 50.
 */
#include "game/screens/guide/CircleGuide.h"

#include "engine/core/Math.h"

namespace ui {

void CircleGuide::Write(float radius) {
    if (HoleMaterial* m = material.Get()) m->SetFloat("_Slider", radius);
}

void CircleGuide::TakeSize() {
    r = spot_geometry::HoleOf(targetCorners).radius;
    Write(r);
}

void CircleGuide::StartScale(float scale) {
    scaleR = scale * r;
    Write(scaleR);
}

void CircleGuide::WriteSize(float t) {
    Write(scaleR + (r - scaleR) * engine::Clamp01(t));
}

}  // namespace ui
