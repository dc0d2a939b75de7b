#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "framework/util/LayerUtility.h"
#include "framework/util/MathUtility.h"
#include "framework/util/RangeFloat.h"
#include "framework/util/StopWatchUtil.h"

namespace kitbase::ZMKUtility {
namespace {

TEST(LayerUtilityTest, IndexOfTheHighestBit) {
    struct Case {
        int32_t mask;
        int index;
    };
    const Case cases[] = {{1, 0},
                          {2, 1},
                          {3, 1},
                          {0x100, 8},
                          {0x40000000, 30},
                          {0, -1},
                          {static_cast<int32_t>(0x80000000u), -1},
                          {-1, -1}};
    engine::Log::SetQuiet(true);
    for (const Case& c : cases) EXPECT_EQ(LayerUtility::GetLayerIndex(c.mask), c.index) << c.mask;
    engine::Log::SetQuiet(false);
    EXPECT_EQ(LayerUtility::GetLayerMaskFromIndex(8), 0x100);
    EXPECT_EQ(LayerUtility::GetLayerMaskFromIndex(31), static_cast<int32_t>(0x80000000u));
    EXPECT_EQ(LayerUtility::GetLayerMaskFromIndex(32), 0);
    EXPECT_EQ(LayerUtility::GetLayerMaskFromIndex(-1), 0);
}

TEST(MathUtilityTest, AnglesGoTheShortWayRound) {
    struct Case {
        float from, to, step, expected;
    };
    const Case cases[] = {{10, 30, 5, 15},    {350, 10, 5, 355}, {10, 350, 5, 5},
                          {350, 10, 90, 370}, {0, 180, 10, 10},  {0, -90, 200, -90}};
    for (const Case& c : cases)
        EXPECT_NEAR(MathUtility::MoveTowardsAngle(c.from, c.to, c.step), c.expected, 1e-4)
            << c.from << " -> " << c.to;
    EXPECT_EQ(MathUtility::MoveTowardsAngle(engine::Vec3(0, 350, 20), engine::Vec3(90, 10, 20), 5),
              engine::Vec3(5, 355, 20));
}

TEST(MathUtilityTest, UniformLerpAdvancesWithFrameTime) {
    engine::EngineInstance engine;
    float timer = 0;
    engine::Engine::Step(0.25f);
    EXPECT_NEAR(MathUtility::UniformLerp(0.0f, 10.0f, timer, 1.0f), 2.5f, 1e-5);
    EXPECT_NEAR(timer, 0.25f, 1e-6);
    engine::Engine::Step(1.0f);
    EXPECT_EQ(MathUtility::UniformLerp(engine::Vec2(0, 0), engine::Vec2(4, 8), timer, 1.0f),
              engine::Vec2(4, 8));  // clamped
    float t2 = 0;
    EXPECT_NEAR(MathUtility::UniformLerpRotation(350, 10, t2, 4.0f), 355, 1e-3);
    float t3 = 0;
    EXPECT_EQ(MathUtility::UniformLerp(1.0f, 2.0f, t3, 0.0f), 2.0f);
}

TEST(RangeFloatTest, DrawsInsideTheRange) {
    engine::Random::Seed(9);
    const RangeFloat range{2, 3};
    for (int i = 0; i < 100; ++i) {
        const float v = range.Random();
        EXPECT_GE(v, 2);
        EXPECT_LE(v, 3);
    }
    EXPECT_TRUE(range.InsideRange(2));
    EXPECT_FALSE(range.InsideRange(3));
    EXPECT_EQ(RangeFloat{}.max, 1);
}

TEST(StopWatchUtilTest, LogsWholeMillisecondsAndToleratesMisuse) {
    auto clock = std::make_shared<engine::ManualClock>();
    engine::Clock::SetCurrent(clock);
    std::vector<std::pair<engine::LogLevel, std::string>> lines;
    const int sink = engine::Log::AddSink(
        [&](engine::LogLevel level, std::string_view line) { lines.emplace_back(level, line); });
    engine::Log::SetQuiet(true);
    StopWatchUtil::Start("load");
    clock->AdvanceMs(1234);
    StopWatchUtil::Start("load");  // already running: logged, the first start kept
    clock->AdvanceMs(10);
    EXPECT_EQ(StopWatchUtil::Stop("load"), 1244);
    EXPECT_EQ(StopWatchUtil::Stop("load"), -1);
    engine::Log::SetQuiet(false);
    engine::Log::RemoveSink(sink);
    engine::Clock::SetCurrent(nullptr);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].first, engine::LogLevel::Error);
    EXPECT_EQ(lines[1], std::make_pair(engine::LogLevel::Info, std::string("load : 1244")));
    EXPECT_EQ(lines[2].first, engine::LogLevel::Error);
}

}  // namespace
}  // namespace kitbase::ZMKUtility
