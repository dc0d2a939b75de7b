#pragma once
// Easing functions: map a tween's time fraction t in [0, 1] to its progress (0 at t = 0 and
// 1 at t = 1; Back and Elastic overshoot in between).

namespace engine {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

// The ease of a tween that sets none (sequences default to Linear).
constexpr Ease kDefaultEase = Ease::OutQuad;

float EvaluateEase(Ease ease, float t);  // t is clamped to [0, 1]

}  // namespace engine
