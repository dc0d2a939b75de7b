/*
 * Draws a sector by weight and works out the wheel's angle over time. Start fixes the target and
 * clears the clock; Advance then eases from the start angle to the target until the time is up.
 */
#include "game/screens/daily/SpinWheel.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/core/Random.h"

namespace game {

int SpinWheel::DefaultDraw(int total) {
    return engine::Random::Range(0, total);
}

long long SpinWheel::TotalWeight(const std::vector<LuckyItem>& items) {
    long long total = 0;
    // A negative weight counts as 0, here and in GetLuckyIndex, so the ranges there add up to this
    // total.
    for (const LuckyItem& item : items) total += std::max(item.Weight(), 0);
    return total;
}

int SpinWheel::GetLuckyIndex(const std::vector<LuckyItem>& items, const Draw& draw) {
    const long long total = std::min<long long>(TotalWeight(items), INT_MAX);
    if (total <= 0 || !draw) return -1;
    const long long r = draw(static_cast<int>(total));
    long long sum = 0;
    for (size_t i = 0; i < items.size(); ++i) {
        const int w = std::max(items[i].Weight(), 0);
        // With weights 10, 0 and 30, a draw of 10 misses [0, 10) and the empty [10, 10) and lands
        // in [10, 40), giving index 2.
        if (r >= sum && r < sum + w) return static_cast<int>(i);
        sum += w;
    }
    return -1;
}

float SpinWheel::FinalAngle(int index) {
    if (index < 0 || index >= static_cast<int>(kSectorsAngles.size())) return 0.0f;
    // Index 2 gives -(150 + 1800) = -1950.
    return -(kSectorsAngles[static_cast<size_t>(index)] + 360.0f * TurnNum);
}

float SpinWheel::Ease(float c) {
    c = std::clamp(c, 0.0f, 1.0f);
    return c * c * c * (c * (6.0f * c - 15.0f) + 10.0f);
}

void SpinWheel::Start(int index) {
    index_ = index;
    finalAngle_ = FinalAngle(index);
    angle_ = startAngle_;
    time_ = 0.0f;
    running_ = true;
}

bool SpinWheel::Advance(float dt) {
    if (!running_) return false;
    time_ += std::max(dt, 0.0f);
    if (time_ < TurnTime) {
        angle_ = startAngle_ + (finalAngle_ - startAngle_) * Ease(time_ / TurnTime);
        return false;
    }
    angle_ = finalAngle_;
    running_ = false;
    // Keeps the heading but drops the full turns: -1950 becomes -150, so angles do not grow from
    // turn to turn.
    startAngle_ = std::fmod(finalAngle_, 360.0f);
    return true;
}

}  // namespace game
