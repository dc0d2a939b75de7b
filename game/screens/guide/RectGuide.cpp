/*
 * Derives half sizes from the target's corners and eases both with one shared t.
 */
#include "game/screens/guide/RectGuide.h"

#include "engine/core/Math.h"

namespace ui {

void RectGuide::Write(float w, float h) {
    if (HoleMaterial* m = material.Get()) {
        m->SetFloat("_SliderX", w);
        m->SetFloat("_SliderY", h);
    }
}

void RectGuide::TakeSize() {
    const spot_geometry::Hole hole = spot_geometry::HoleOf(targetCorners);
    width = hole.halfWidth;
    height = hole.halfHeight;
    Write(width, height);
}

void RectGuide::StartScale(float scale) {
    scaleWidth = scale * width;
    scaleHeight = scale * height;
    Write(scaleWidth, scaleHeight);
}

void RectGuide::WriteSize(float t) {
    t = engine::Clamp01(t);
    // With width 100 and a start scale of 2, t = 0.25 writes 200 + (100 - 200) * 0.25 = 175.
    Write(scaleWidth + (width - scaleWidth) * t, scaleHeight + (height - scaleHeight) * t);
}

}  // namespace ui
