#pragma once
// The spotlight's geometry as pure functions, in the space of the mask (the "canvas-local"
// space of the tutorial: the mask node's own space, origin at the screen's centre). Corners run
// bottom-left, top-left, top-right, bottom-right.

#include <array>
#include <optional>

#include "engine/core/Math.h"

namespace engine {
class Node;
}

namespace ui::spot_geometry {

using Corners = std::array<engine::Vec2, 4>;

struct Hole {
    engine::Vec2 center;
    float halfWidth = 0.0f;
    float halfHeight = 0.0f;
    float radius = 0.0f;  // the circle through the rect's corners
};

// The hole over four corners: the centre, the half sizes and the radius of the corners.
Hole HoleOf(const Corners& corners);

// The corners of "no target": a square of half side max(2000, the canvas's larger side) round
// the origin, so a hole left at any centre on the screen still opens all of it.
Corners NoTargetCorners(engine::Vec2 canvasSize);

// A node's four world corners in the space of `space`.
Corners CornersIn(const engine::Node& space, const engine::Node& target);

// A timer's next value for a step of dt over a run of `duration` seconds; a duration of 0 (or
// less) ends the run at once.
float Advance(float timer, float dt, float duration);

// Whether the mask takes a click at a world point: never without a target, else exactly when
// the point lies outside the target's world rect.
bool TakesClick(const std::optional<engine::Rect>& targetWorld, engine::Vec2 point);

// The world rect spanned by a node's world corners.
engine::Rect WorldRectOf(const engine::Node& target);

}  // namespace ui::spot_geometry
