// Eases are exact at both ends; curves interpolate between keys with their tangents.

#include <gtest/gtest.h>

#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Ease.h"

using engine::AnimationCurve;
using engine::Ease;

namespace {

// Checks easing functions and keyframe curves by evaluating them at chosen inputs; no engine or
// frame loop is needed. Eases are sampled at and beyond both ends, at known points and across the
// range for overshoot. Curves are built by factory calls or key by key, then read between, on and
// outside their keys.
TEST(EaseTest, EveryEaseStartsAtZeroAndEndsAtOne) {
    for (int e = static_cast<int>(Ease::Linear); e <= static_cast<int>(Ease::InOutBounce); ++e) {
        const Ease ease = static_cast<Ease>(e);
        EXPECT_FLOAT_EQ(engine::EvaluateEase(ease, 0.0f), 0.0f) << e;
        EXPECT_FLOAT_EQ(engine::EvaluateEase(ease, 1.0f), 1.0f) << e;
        EXPECT_FLOAT_EQ(engine::EvaluateEase(ease, -3.0f), 0.0f) << e;  // clamped
        EXPECT_FLOAT_EQ(engine::EvaluateEase(ease, 7.0f), 1.0f) << e;
    }
}

// Expected values can be worked by hand: InOutQuint at 0.25 is 16 * 0.25^5 = 0.015625, and
// OutBounce at 0.5 is 7.5625 * (0.5 - 1.5/2.75)^2 + 0.75 = 0.765625.
TEST(EaseTest, KnownMidpoints) {
    struct Case {
        Ease ease;
        float t, expected;
    } cases[] = {
        {Ease::Linear, 0.3f, 0.3f},           {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},         {Ease::InOutCubic, 0.5f, 0.5f},
        {Ease::InCubic, 0.5f, 0.125f},        {Ease::OutSine, 0.5f, 0.70710678f},
        {Ease::InOutQuint, 0.25f, 0.015625f}, {Ease::OutBounce, 0.5f, 0.765625f},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(engine::EvaluateEase(c.ease, c.t), c.expected, 1e-5f)
            << static_cast<int>(c.ease);
    }
}

TEST(EaseTest, BackAndElasticOvershoot) {
    float maxBack = 0.0f;
    float minElastic = 0.0f;
    // Samples 0.01 to 0.99; the ends are left out because they are exact and show no overshoot.
    for (int i = 1; i < 100; ++i) {
        maxBack = std::max(maxBack, engine::EvaluateEase(Ease::OutBack, i / 100.0f));
        minElastic = std::min(minElastic, engine::EvaluateEase(Ease::InElastic, i / 100.0f));
    }
    EXPECT_GT(maxBack, 1.05f);
    EXPECT_LT(minElastic, -0.01f);
}

TEST(AnimationCurveTest, HermiteSegments) {
    // The line from (0, 0) to (2, 4) has slope 2, so 0.5 gives 1 and 1.5 gives 3.
    const AnimationCurve linear = AnimationCurve::Linear(0, 0, 2, 4);
    EXPECT_NEAR(linear.Evaluate(0.5f), 1.0f, 1e-5f);
    EXPECT_NEAR(linear.Evaluate(1.5f), 3.0f, 1e-5f);

    const AnimationCurve smooth = AnimationCurve::EaseInOut(0, 0, 1, 1);
    EXPECT_NEAR(smooth.Evaluate(0.5f), 0.5f, 1e-5f);
    // The midpoint is 0.5 for a straight line too; this sample tells the two apart, as a line
    // would give 0.25.
    EXPECT_NEAR(smooth.Evaluate(0.25f), 0.15625f, 1e-5f);  // 3s^2 - 2s^3

    AnimationCurve pulse;
    // Keys go in at times 1, 0 and 0.5, so the curve has to sort them itself.
    pulse.AddKey({1.0f, 0.0f, 0.0f, 0.0f});
    pulse.AddKey({0.0f, 0.0f, 0.0f, 0.0f});
    pulse.AddKey({0.5f, 1.0f, 0.0f, 0.0f});
    EXPECT_FLOAT_EQ(pulse.Keys()[1].time, 0.5f);  // kept sorted
    EXPECT_NEAR(pulse.Evaluate(0.5f), 1.0f, 1e-5f);
    EXPECT_FLOAT_EQ(pulse.Evaluate(-1.0f), 0.0f);  // held outside the keys
    EXPECT_FLOAT_EQ(pulse.Evaluate(5.0f), 0.0f);
    EXPECT_FLOAT_EQ(pulse.Duration(), 1.0f);
    // A curve without keys evaluates to 0.
    EXPECT_FLOAT_EQ(AnimationCurve().Evaluate(0.3f), 0.0f);
}

}  // namespace
