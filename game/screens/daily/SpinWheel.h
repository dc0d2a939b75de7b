#pragma once
// SpinWheel: the lucky-spin wheel's rules without a view. The draw by weight, the angle the
// wheel stops at (five full turns clockwise onto the centre of the sector) and the turn's
// 4-second smoother-step ease; the dialog copies Angle() onto the wheel each frame.

#include <array>
#include <functional>
#include <vector>

#include "game/services/LuckyItem.h"

namespace game {

class SpinWheel {
  public:
    static constexpr float TurnTime = 4.0f;  // seconds of a turn
    static constexpr int TurnNum = 5;        // full turns
    static constexpr std::array<float, 6> kSectorsAngles = {30, 90, 150, 210, 270, 330};

    // A whole number drawn uniformly from [0, total); total is at least 1.
    using Draw = std::function<int(int total)>;
    static int DefaultDraw(int total);  // the game's random source

    static long long TotalWeight(const std::vector<LuckyItem>& items);
    // The sector whose cumulative range [sum before, sum before + weight) holds the draw; -1
    // without drawing when the total weight is 0.
    static int GetLuckyIndex(const std::vector<LuckyItem>& items, const Draw& draw = DefaultDraw);
    // -(sector centre + 360 x TurnNum); 0 for an index outside the wheel.
    static float FinalAngle(int index);
    // c^3 (c (6c - 15) + 10) for c in [0, 1] (clamped).
    static float Ease(float c);

    // Starts a turn from the angle where the last one stopped onto the sector `index`.
    void Start(int index);
    // Advances a running turn by dt; true when the turn ended in this step, the wheel exactly
    // on its sector and the next start reduced modulo 360.
    bool Advance(float dt);
    bool Running() const { return running_; }
    float Angle() const { return angle_; }
    float StartAngle() const { return startAngle_; }
    int Index() const { return index_; }

  private:
    float startAngle_ = 0.0f;
    float finalAngle_ = 0.0f;
    float angle_ = 0.0f;
    float time_ = 0.0f;
    int index_ = -1;
    bool running_ = false;
};

}  // namespace game
