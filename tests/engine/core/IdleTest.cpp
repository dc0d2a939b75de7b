// When the engine needs its next frame: every kind of pending work against an engine at rest,
// and the wake-up call a waiting loop gets from other threads.

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/core/Node.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "engine/tween/Tween.h"

namespace {

using engine::Engine;
using engine::Node;

// Stands for "no frame needed at all". Infinity equals itself, so results can be compared with it
// exactly.
constexpr double kNever = std::numeric_limits<double>::infinity();

// No Update of its own: a screen of such behaviours is at rest between events.
class Plain : public engine::Behaviour {};

// Overriding Update is what makes the engine look in at the idle interval. The summed deltas show
// how much time the component was told about.
class Counting : public engine::Behaviour {
  public:
    float seconds = 0.0f;

  protected:
    void Update() override { seconds += engine::Time::DeltaTime(); }
};

engine::Routine WaitThen(float seconds, bool realtime) {
    if (realtime)
        co_await engine::WaitRealtime(seconds);
    else
        co_await engine::WaitSeconds(seconds);
}

engine::Routine OneFrame() {
    co_await engine::NextFrame();
}

// One kind of pending work. The start function receives a component on a node that is already at
// rest, and due is counted from that moment.
struct WakeCase {
    const char* name;
    std::function<void(Plain&)> start;
    double due;  // seconds until the next frame is needed
};

class WakeTest : public ::testing::TestWithParam<WakeCase> {
  protected:
    void SetUp() override { engine::Log::SetQuiet(true); }
    engine::EngineInstance engine_;
};

// Settles the engine first and asserts that it is at rest, so that any finite time seen afterwards
// comes from the case itself.
TEST_P(WakeTest, PendingWorkSetsTheNextFrame) {
    auto* rest = Node::Create("Rest")->AddComponent<Plain>();
    Engine::Step(1.0f / 60.0f);
    Engine::Step(1.0f / 60.0f);
    ASSERT_EQ(Engine::SecondsUntilNextFrame(), kNever) << "at rest before the case";
    GetParam().start(*rest);
    const double due = Engine::SecondsUntilNextFrame();
    // The difference of two infinities is not a number, so the endless case needs a check of its
    // own.
    if (std::isinf(GetParam().due))
        EXPECT_TRUE(std::isinf(due));
    else
        EXPECT_NEAR(due, GetParam().due, 1e-3);
}

// Work that must run in the very next frame is due at 0, and timed work after its remaining
// seconds. The case that posts from a thread joins it inside start, so the call is queued before
// the test asks.
const WakeCase kWakeCases[] = {
    {"Nothing", [](Plain&) {}, kNever},
    {"TweenStarted", [](Plain& p) { engine::Tween::Move(p.node(), {10, 0}, 0.5f); }, 0.0},
    {"RoutineWaitsSeconds", [](Plain& p) { p.StartRoutine(WaitThen(0.5f, false)); }, 0.5},
    {"RoutineWaitsRealtime", [](Plain& p) { p.StartRoutine(WaitThen(0.3f, true)); }, 0.3},
    {"RoutineWaitsAFrame", [](Plain& p) { p.StartRoutine(OneFrame()); }, 0.0},
    {"TimerDue", [](Plain& p) { p.Invoke([] {}, 2.0f); }, 2.0},
    {"PostedFromAThread",
     [](Plain&) { std::thread([] { engine::MainThread::Post([] {}); }).join(); }, 0.0},
    {"FrameRequested", [](Plain&) { Engine::RequestFrame(); }, 0.0},
    {"FrameWishedSoon", [](Plain&) { Engine::RequestFrameIn(0.25); }, 0.25},
    {"ComponentAwaitsStart", [](Plain& p) { p.node()->AddComponent<Plain>(); }, 0.0},
    {"EndOfFrameCallback", [](Plain&) { Engine::AtEndOfFrame([] {}); }, 0.0},
    {"NodeDestroyed", [](Plain& p) { engine::Destroy(p.node()); }, 0.0},
    {"WakeSourceDue", [](Plain&) { Engine::AddWakeSource([] { return 0.05; }); }, 0.05},
};

INSTANTIATE_TEST_SUITE_P(Table, WakeTest, ::testing::ValuesIn(kWakeCases),
                         [](const auto& info) { return std::string(info.param.name); });

class IdleTest : public ::testing::Test {
  protected:
    void SetUp() override { engine::Log::SetQuiet(true); }
    engine::EngineInstance engine_;
};

TEST_F(IdleTest, ABehaviourWithAnUpdateIsLookedInOnAtTheIdleInterval) {
    auto* counting = Node::Create("Clock")->AddComponent<Counting>();
    Engine::Step(0.1f);
    Engine::Step(0.1f);
    // 0.1 is the interval in force before the test sets one.
    EXPECT_NEAR(Engine::SecondsUntilNextFrame(), 0.1, 1e-9);
    Engine::SetIdleUpdateInterval(0.5);
    EXPECT_NEAR(Engine::SecondsUntilNextFrame(), 0.5, 1e-9);
    // Disabled, it no longer counts; a routine due sooner still wins.
    counting->SetEnabled(false);
    EXPECT_EQ(Engine::SecondsUntilNextFrame(), kNever);
    counting->SetEnabled(true);
    counting->StartRoutine(WaitThen(0.2f, false));
    // Two candidates compete: the idle look-in after 0.5 seconds and the routine after 0.2. The
    // smaller one is the answer.
    EXPECT_NEAR(Engine::SecondsUntilNextFrame(), 0.2, 1e-6);
}

TEST_F(IdleTest, AFinishedWaitOrTweenLeavesTheEngineAtRestAgain) {
    auto* p = Node::Create("P")->AddComponent<Plain>();
    // A step of zero length starts the component without using up any time.
    Engine::Step(0.0f);
    p->StartRoutine(WaitThen(0.5f, false));
    engine::Tween::Scale(p->node(), 2.0f, 0.2f);
    // After 0.3 seconds the 0.2 tween is over and the 0.5 wait has 0.2 left. The next step of 0.25
    // passes that, and nothing remains.
    Engine::Step(0.3f);  // the tween ends
    EXPECT_NEAR(Engine::SecondsUntilNextFrame(), 0.2, 1e-6);
    Engine::Step(0.25f);  // the routine ends
    EXPECT_EQ(Engine::SecondsUntilNextFrame(), kNever);
}

TEST_F(IdleTest, AScaledWaitStaysPendingWhileTimeStandsStill) {
    auto* p = Node::Create("P")->AddComponent<Plain>();
    Engine::Step(0.0f);
    p->StartRoutine(WaitThen(1.0f, false));
    engine::Time::SetTimeScale(0.5f);
    // The answer is in real seconds: one scaled second at half speed takes two.
    EXPECT_NEAR(Engine::SecondsUntilNextFrame(), 2.0, 1e-6);
    engine::Time::SetTimeScale(0.0f);
    // At scale zero the wait can never come due, so it must not keep the loop awake although the
    // routine is still pending.
    EXPECT_EQ(Engine::SecondsUntilNextFrame(), kNever);
}

TEST_F(IdleTest, CatchUpCountsTheGapWithoutRunningPostedCalls) {
    auto* counting = Node::Create("Clock")->AddComponent<Counting>();
    Engine::Step(0.0f);
    bool ran = false;
    engine::MainThread::Post([&] { ran = true; });
    // However the gap is divided into updates, the deltas seen by the component must add up to the
    // full 5 seconds. The posted call stays queued until the next ordinary step.
    Engine::CatchUp(5.0);
    EXPECT_NEAR(counting->seconds, 5.0f, 1e-4);
    EXPECT_FALSE(ran);
    Engine::Step(1.0f / 60.0f);
    EXPECT_TRUE(ran);
}

TEST_F(IdleTest, RequestsWakeAWaitingLoopOncePerFrame) {
    // Atomic because the wake-up may be called on the posting threads.
    std::atomic<int> wakes{0};
    Engine::SetWakeUp([&] { ++wakes; });
    Engine::Step(0.0f);
    std::vector<std::thread> posters;
    for (int i = 0; i < 4; ++i) posters.emplace_back([] { engine::MainThread::Post([] {}); });
    for (auto& t : posters) t.join();
    Engine::RequestFrame();
    // Four posts and one request make five reasons to wake, but only the first calls the callback.
    // Running a frame arms it again, so the request after the next step raises the count to 2.
    EXPECT_EQ(wakes.load(), 1);  // one wake-up is enough until the frame runs
    Engine::Step(0.0f);
    Engine::RequestFrame();
    EXPECT_EQ(wakes.load(), 2);
    // The callback refers to a local counter and the engine outlives this function, so it is
    // removed here.
    Engine::SetWakeUp(nullptr);
}

}  // namespace
