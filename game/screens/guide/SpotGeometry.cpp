/*
 * Computes hole shapes, timer steps and click tests without keeping any state.
 */
#include "game/screens/guide/SpotGeometry.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Node.h"

namespace ui::spot_geometry {

using engine::Vec2;

Hole HoleOf(const Corners& c) {
    Hole h;
    // Relies on the corner order: with c[0] = (10, 20), c[1].y = 80 and c[3].x = 110, the halves
    // are 50 and 30 and the centre is (60, 50).
    h.halfWidth = (c[3].x - c[0].x) / 2;
    h.halfHeight = (c[1].y - c[0].y) / 2;
    h.center = {c[0].x + h.halfWidth, c[0].y + h.halfHeight};
    h.radius = std::sqrt(h.halfWidth * h.halfWidth + h.halfHeight * h.halfHeight);
    return h;
}

Corners NoTargetCorners(Vec2 canvasSize) {
    const float e = std::max({2000.0f, canvasSize.x, canvasSize.y});
    return {Vec2{-e, -e}, Vec2{-e, e}, Vec2{e, e}, Vec2{e, -e}};
}

Corners CornersIn(const engine::Node& space, const engine::Node& target) {
    const auto world = target.GetWorldCorners();
    Corners out;
    for (size_t i = 0; i < 4; ++i) out[i] = space.InverseTransformPoint(world[i]);
    return out;
}

float Advance(float timer, float dt, float duration) {
    if (duration <= 0.0f) return 1.0f;
    // May pass 1, as 0.9 + 0.05 / 0.25 = 1.1 does, so callers test for >= 1.
    return timer + dt / duration;
}

bool TakesClick(const std::optional<engine::Rect>& target, Vec2 p) {
    if (!target) return false;
    const engine::Rect& r = *target;
    // Strict comparisons make a point on the edge count as inside.
    return p.x < r.x || p.x > r.x + r.width || p.y < r.y || p.y > r.y + r.height;
}

engine::Rect WorldRectOf(const engine::Node& target) {
    const auto c = target.GetWorldCorners();
    // Spans all four corners, so a rotated target yields its bounding box.
    Vec2 lo = c[0], hi = c[0];
    for (const Vec2& p : c) {
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    return engine::Rect::FromMinMax(lo, hi);
}

}  // namespace ui::spot_geometry
