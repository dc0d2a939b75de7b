/*
 * Scores the usable candidates in one pass, by cosine with the search direction and by distance,
 * and keeps the best; both terms come from the vector between the two points.
 */
#include "framework/focus/FocusSearch.h"

#include <cmath>
#include <string>

#include "engine/core/Log.h"

namespace kitbase::focus {

int SearchDirection(engine::Vec2 from, engine::Vec2 dir, std::span<const SearchCandidate> list,
                    const SearchWeights& weights) {
    int best = -1;
    float bestScore = 0.0f;
    for (size_t i = 0; i < list.size(); ++i) {
        const SearchCandidate& c = list[i];
        if (!c.usable) continue;
        const float vx = c.point.x - from.x, vy = c.point.y - from.y;
        const float length = std::sqrt(vx * vx + vy * vy);
        // Before normalising: a zero vector has no direction.
        if (length == 0.0f) {
            engine::Log::Error("找到完全重合的点，跳过" + std::string(c.name));
            continue;
        }
        const float d = (dir.x * vx + dir.y * vy) / length;
        if (d <= weights.minDot) continue;
        const float w = weights.disWeight / length;
        // With weights of 1, a candidate 1 unit away at cosine 0.6 scores 1.6 and beats one 2
        // units away dead ahead, which gets 1.5.
        float score = w + d * weights.angleWeight;
        if (d > 0.99f && (!weights.bonusNeedsCloseness || w > 1.1f)) score += c.alignedBonus;
        if (c.sameRoot) score += weights.rootWeight;
        if (score > bestScore) {
            bestScore = score;
            best = static_cast<int>(i);
        }
    }
    return best;
}

}  // namespace kitbase::focus
