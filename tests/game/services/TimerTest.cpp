/*
 * Drives the timers frame by frame and checks when callbacks run, which clock they follow and what
 * drops them, then covers time formatting and the values kept for one day. Callbacks write into
 * local variables by reference, so a loop has to be stopped or its owner destroyed before those go
 * out of scope. The day tests build a new service for each simulated start, and state passes
 * between them only through storage.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "framework/util/Utils.h"
#include "engine/assets/Template.h"
#include "game/screens/common/MenuStack.h"
#include "game/services/TimeUtil.h"
#include "game/services/Timer.h"
#include "game/services/TodayService.h"
#include "json/JObject.h"
#include "tests/game/services/ServicesFixture.h"

namespace {

using game::Timer;

class TimerTest : public services_test::ServicesFixture {};

// A delay of 0 runs the callback before Schedule returns, so the caller must be ready for that. A
// loop with interval 0 is not started at all, and its handle tests false.
TEST_F(TimerTest, ZeroTimes) {
    int once = 0, loop = 0;
    Timer::Schedule([&] { ++once; }, 0.0f, false);
    EXPECT_EQ(once, 1);  // inside the call
    EXPECT_FALSE(Timer::LoopTask([&] { ++loop; }, 0.0f, false));
    Step(3.0f);
    EXPECT_EQ(loop, 0);
}

TEST_F(TimerTest, ScaledAndRealTime) {
    int scaled = 0, real = 0;
    Timer::Schedule([&] { ++scaled; }, 2.0f, false);
    Timer::Schedule([&] { ++real; }, 2.0f, true);
    // With the scale at 0, game time stands still, so only the real-time task comes due. The other
    // one still needs its full 2 seconds after the scale is back at 1.
    engine::Time::SetTimeScale(0.0f);
    Step(2.5f, 0.1f);
    EXPECT_EQ(scaled, 0);
    EXPECT_EQ(real, 1);
    engine::Time::SetTimeScale(1.0f);
    Step(2.5f, 0.1f);
    EXPECT_EQ(scaled, 1);
}

TEST_F(TimerTest, LoopsStopsAndEndOfFrame) {
    std::vector<double> at;
    auto loop = Timer::LoopTask([&] { at.push_back(engine::Time::GameTime()); }, 1.0f, false);
    Step(3.2f, 0.1f);
    ASSERT_EQ(at.size(), 3u);
    // A callback can only run on a frame, so it may be up to one 0.1 s step late; 0.11 allows for
    // that and for rounding.
    EXPECT_NEAR(at[0], 1.0, 0.11);
    EXPECT_NEAR(at[2], 3.0, 0.11);
    Timer::StopByThis(loop);
    Timer::StopByThis(loop);  // stale: ignored
    Timer::StopByThis({});
    Step(2.0f, 0.1f);
    EXPECT_EQ(at.size(), 3u);
    int ended = 0;
    Timer::EndOfFrame([&] { ++ended; });
    EXPECT_EQ(ended, 0);
    // The callback waits for the end of the next frame and does not run inside the call.
    engine::Engine::Step(0.016f);
    EXPECT_EQ(ended, 1);
}

// A callback with an owner runs only while the owner lives; the scheduler outlives it.
TEST_F(TimerTest, OwnedCallbacksAreDroppedWithTheirOwner) {
    struct Owner : engine::Behaviour {};
    struct Case {
        const char* name;
        bool destroyOwner;
        int once, loops, ends;
    } cases[] = {{"owner lives", false, 1, 2, 1}, {"owner destroyed", true, 0, 0, 0}};
    // In 2.5 s a 1 s loop runs twice, at about 1 and 2 s. The single task follows game time and
    // the loop real time, so losing the owner is checked for both.
    for (const auto& c : cases) {
        auto* owner = engine::Node::Create("Owner")->AddComponent<Owner>();
        int once = 0, loops = 0, ends = 0;
        Timer::Schedule([&] { ++once; }, 1.0f, false, owner);
        auto loop = Timer::LoopTask([&] { ++loops; }, 1.0f, true, owner);
        Timer::EndOfFrame([&] { ++ends; }, owner);
        if (c.destroyOwner) engine::DestroyImmediate(owner->node());
        Step(2.5f, 0.1f);
        EXPECT_EQ(once, c.once) << c.name;
        EXPECT_EQ(loops, c.loops) << c.name;
        EXPECT_EQ(ends, c.ends) << c.name;
        // The loop's callback refers to a counter of this round, so it must not run on into the
        // next. With the owner destroyed the handle is stale, which is allowed.
        Timer::StopByThis(loop);
        if (!c.destroyOwner) engine::DestroyImmediate(owner->node());
    }
}

TEST_F(TimerTest, WaitDialogRunsQueuedCallbacksInOrderOnceNoDialogIsShown) {
    // The game's view stack with its main page and a dialog over it.
    auto* menu = engine::Node::Create("Menu")->AddComponent<game::MenuStack>();
    auto view = std::make_shared<engine::CodeTemplate>("View", [](engine::Node*) {});
    using Stack = kitbase::ui::UIStack;
    // The qualified call picks UIStack's own version, even if MenuStack has a function of that
    // name. A covering page does not count as a dialog, an overlay does.
    menu->Stack::Cover({view});
    EXPECT_FALSE(Timer::IsDialogShow());
    menu->Stack::Overlay({view});
    EXPECT_TRUE(Timer::IsDialogShow());
    std::vector<int> ran;
    Timer::WaitDialog([&] { ran.push_back(1); }, 0.5f);
    Timer::WaitDialog([&] { ran.push_back(2); }, 0.0f);
    Step(3.0f, 0.1f);
    EXPECT_TRUE(ran.empty());
    menu->Back(true);
    EXPECT_FALSE(Timer::IsDialogShow());
    // The queue keeps its order: the second callback has no delay of its own but waits behind the
    // first one's 0.5 s.
    Step(0.6f, 0.1f);
    EXPECT_EQ(ran, (std::vector<int>{1, 2}));
    ran.clear();
    Timer::WaitDialog([&] { ran.push_back(3); }, 0.0f);
    Step(0.9f, 0.1f);
    EXPECT_TRUE(ran.empty());  // one frame and one second first
    Step(0.3f, 0.1f);
    EXPECT_EQ(ran, (std::vector<int>{3}));
}

// Below a minute the text has a unit, from 60 s on it is mm:ss and from 3600 s on hh:mm:ss. Whole
// days are dropped: 90000 s is 25 hours and shows as 01:00:00. Negative times show as zero.
TEST(TimeUtilTest, FormatTimeWithoutAPattern) {
    const std::pair<long long, const char*> cases[] = {
        {0, "0s"},       {-5, "0s"},         {5, "05s"},          {59, "59s"},        {60, "01:00"},
        {3599, "59:59"}, {3600, "01:00:00"}, {90000, "01:00:00"}, {86399, "23:59:59"}};
    for (auto [seconds, text] : cases) EXPECT_EQ(game::TimeUtil::FormatTime(seconds), text);
    // 3725 s is 1 h 2 min 5 s; quoted letters in the pattern are printed as they are.
    EXPECT_EQ(game::TimeUtil::FormatTime(3725, "H'h' m'm'"), "1h 2m");
}

class TodayTest : public services_test::ServicesFixture {};

TEST_F(TodayTest, ANewDayClearsTheValuesAndTheSameDayKeepsThem) {
    {
        game::TodayService today;
        today.Load();  // first start: a reset, stored now
        EXPECT_EQ(today.GetValue<int>(game::TodayType::SpinCount, 0), 0);
        today.SetValue(game::TodayType::SpinCount, 3);
        today.Save();
    }
    clock_->AdvanceSeconds(3600);
    {
        game::TodayService today;
        today.Load();
        EXPECT_EQ(today.GetValue<int>(game::TodayType::SpinCount, 0), 3);
    }
    clock_->AdvanceSeconds(86400);
    {
        game::TodayService today;
        int changed = 0;
        // Registered before Load, because the reset and its notice happen inside Load.
        today.AddTodayChange([&] { ++changed; });
        today.Load();
        EXPECT_EQ(today.GetValue<int>(game::TodayType::SpinCount, 0), 0);
        EXPECT_EQ(changed, 1);
    }
}

TEST_F(TodayTest, AStoredResetInTheFutureIsDueAndDefaultsAreStored) {
    // A reset five days ahead, as a clock set back would leave it, must not keep old values alive
    // until then.
    kitbase::security::PlayerPrefsAES::SetLong("TodayRefreshTime",
                                               game::TimeUtil::Timestamp() + 5 * 86400);
    ui::Utils::SaveJson("TodayInfo", kitbase::json::JObject{{"SpinCount", 4}, {"Other", 1}});
    game::TodayService today;
    today.Load();
    // The stored 4 is gone, so the default 2 is returned and also kept as the value. That is why
    // Save then writes SpinCount as 2, without the old "Other".
    EXPECT_EQ(today.GetValue<int>(game::TodayType::SpinCount, 2), 2);
    today.Save();
    EXPECT_EQ(Stored("TodayInfo"), R"({"SpinCount":2})");
}

}  // namespace
