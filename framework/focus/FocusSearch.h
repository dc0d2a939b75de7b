#pragma once
// The direction search of focus navigation as a pure function over candidate points, so the
// scoring can be checked without a scene. A candidate is scored by closeness and by how well
// it lies in the direction; aligned siblings and items under the same root get bonuses.

#include <span>
#include <string>

#include "engine/core/Math.h"

namespace kitbase::focus {

struct SearchCandidate {
    engine::Vec2 point;          // its focus point
    bool usable = true;          // active and not the searching item
    float alignedBonus = 0.0f;   // added when it lies almost exactly in the direction
    bool sameRoot = false;       // under the searching item's root
    std::string_view name;       // for the log
};

struct SearchWeights {
    float disWeight = 1.0f;
    float angleWeight = 1.0f;
    float rootWeight = 0.0f;
    float minDot = 0.2f;               // a candidate needs a cosine above this
    bool bonusNeedsCloseness = true;   // the aligned bonus only for close candidates
};

// The search measures in units of this many reference pixels, the scale its weights are made
// for: closeness (DisWeight / distance) then weighs about as much as direction for neighbours a
// button or two apart, and the aligned bonus goes to neighbours closer than about 90 pixels.
inline constexpr float kPixelsPerUnit = 100.0f;

// The index of the best candidate from `from` in the unit direction `dir`, or -1. Ties keep the
// earlier candidate; a score of 0 or less is never chosen; a candidate on the very point is
// skipped with an error line.
int SearchDirection(engine::Vec2 from, engine::Vec2 dir, std::span<const SearchCandidate> list,
                    const SearchWeights& weights);

}  // namespace kitbase::focus
