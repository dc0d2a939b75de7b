// Timed routines driven by Engine::Step: waits, nesting, stopping and errors.

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"

using engine::Node;
using engine::Routine;

namespace {

// Starts coroutines on a Host behaviour, drives the engine in steps of kDt and compares the Host's
// log, whose entries carry the frame count, with the expected order. The fixture gives each test
// its own engine and Host, and two parameterised suites reuse it with tables of waits and of ways
// to stop. An accepted routine runs up to its first suspension inside StartRoutine, so its opening
// note bears the count from before the next Step; what follows a wait runs inside a later Step.
constexpr float kDt = 0.1f;

// Counts frames of its own destruction, to prove a stopped routine's locals are released.
struct Tracker {
    int* destroyed;
    ~Tracker() { ++*destroyed; }
};

class Host : public engine::Behaviour {
  public:
    std::vector<std::string> log;
    void Note(const std::string& s) {
        // Notes made before the first Step end in "@0", those made during it in "@1".
        log.push_back(s + "@" + std::to_string(engine::Time::FrameCount()));
    }

  protected:
    void LateUpdate() override {
        if (noteLate) Note("late");
    }

  public:
    bool noteLate = false;
};

// wait and tag come by value so that they live in the coroutine frame; a reference to a caller's
// temporary would dangle after the first suspension.
Routine WaitThenNote(Host* host, engine::detail::WaitAwaiter wait, std::string tag) {
    host->Note(tag + "-begin");
    co_await std::move(wait);
    host->Note(tag + "-end");
}

class RoutineTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Log::SetQuiet(true);
        host_ = Node::Create("Host")->AddComponent<Host>();
    }
    void Steps(int n) {
        for (int i = 0; i < n; ++i) engine::Engine::Step(kDt);
    }
    engine::EngineInstance engine_;
    Host* host_ = nullptr;
};

struct WaitCase {
    const char* name;
    float timeScale;
    bool realtime;
    std::string expectedEnd;  // "" when it must not resume within 10 frames
};

class RoutineWaitTest : public RoutineTest, public ::testing::WithParamInterface<WaitCase> {};

TEST_P(RoutineWaitTest, ResumesOnTheExpectedFrame) {
    const WaitCase& c = GetParam();
    engine::Time::SetTimeScale(c.timeScale);
    // WaitSeconds follows the time scale, WaitRealtime does not. With 0.1 s steps at scale 2,
    // scaled time has grown by 0.2 after one step and 0.4 after two, so 0.3 s ends on frame 2; at
    // scale 0 it stands still and the wait never ends.
    engine::detail::WaitAwaiter wait = c.realtime
                                           ? engine::detail::WaitAwaiter(engine::WaitRealtime(0.3))
                                           : engine::detail::WaitAwaiter(engine::WaitSeconds(0.3));
    host_->StartRoutine(WaitThenNote(host_, wait, "w"));
    Steps(10);
    std::vector<std::string> expected{"w-begin@0"};
    if (!c.expectedEnd.empty()) expected.push_back(c.expectedEnd);
    EXPECT_EQ(host_->log, expected);
}

INSTANTIATE_TEST_SUITE_P(Table, RoutineWaitTest,
                         ::testing::Values(WaitCase{"ScaledAtScale1", 1.0f, false, "w-end@3"},
                                           WaitCase{"ScaledAtScale2", 2.0f, false, "w-end@2"},
                                           WaitCase{"ScaledAtScale0", 0.0f, false, ""},
                                           WaitCase{"RealtimeAtScale0", 0.0f, true, "w-end@3"},
                                           WaitCase{"RealtimeAtScale2", 2.0f, true, "w-end@3"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RoutineTest, FrameWaits) {
    host_->StartRoutine(WaitThenNote(host_, engine::NextFrame(), "next"));
    host_->StartRoutine(WaitThenNote(host_, engine::WaitFrames(3), "three"));
    // A wait of zero frames does not hold the routine back, so both its notes fall in frame 0,
    // before StartRoutine returns.
    host_->StartRoutine(WaitThenNote(host_, engine::WaitFrames(0), "zero"));
    Steps(4);
    EXPECT_EQ(host_->log, (std::vector<std::string>{"next-begin@0", "three-begin@0", "zero-begin@0",
                                                    "zero-end@0", "next-end@1", "three-end@3"}));
}

TEST_F(RoutineTest, EndOfFrameRunsAfterLateUpdate) {
    host_->noteLate = true;
    Steps(1);
    // Drops late@1 from the first step; the routine below then starts at count 1 and resumes in
    // frame 2.
    host_->log.clear();
    engine::Engine::AtEndOfFrame([this] { host_->Note("callback"); });
    host_->StartRoutine(WaitThenNote(host_, engine::EndOfFrame(), "eof"));
    Steps(1);
    EXPECT_EQ(host_->log,
              (std::vector<std::string>{"eof-begin@1", "late@2", "callback@2", "eof-end@2"}));
}

TEST_F(RoutineTest, WaitUntilChecksFromTheNextFrame) {
    bool ready = true;
    // ready is already true, yet the end note comes at frame 1, not 0: the await suspends first
    // and tests the condition later.
    host_->StartRoutine(WaitThenNote(host_, engine::WaitUntil([&] { return ready; }), "until"));
    Steps(1);
    EXPECT_EQ(host_->log.back(), "until-end@1");
}

Routine Child(Host* host) {
    host->Note("child-begin");
    co_await engine::WaitFrames(2);
    host->Note("child-end");
}

Routine Parent(Host* host) {
    host->Note("parent-begin");
    // The child starts within the same frame, and the parent goes on in the frame the child ends:
    // 2 here, so NextFrame gives 3.
    co_await Child(host);
    host->Note("parent-after-child");
    co_await engine::NextFrame();
    host->Note("parent-end");
}

TEST_F(RoutineTest, NestedRoutineRunsToItsEnd) {
    host_->StartRoutine(Parent(host_));
    Steps(4);
    EXPECT_EQ(host_->log,
              (std::vector<std::string>{"parent-begin@0", "child-begin@0", "child-end@2",
                                        "parent-after-child@2", "parent-end@3"}));
}

Routine TrackedLeaf(int* destroyed, int* resumed) {
    Tracker t{destroyed};
    // Needs ten steps of 0.1 s, so a stop after two finds both this routine and its awaiting
    // parent suspended.
    co_await engine::WaitSeconds(1.0);
    ++*resumed;
}

Routine TrackedNested(int* destroyed, int* resumed) {
    Tracker t{destroyed};
    co_await TrackedLeaf(destroyed, resumed);
    ++*resumed;
}

struct StopCase {
    const char* name;
    std::function<void(Host*, engine::RoutineHandle)> stop;
};

class RoutineStopTest : public RoutineTest, public ::testing::WithParamInterface<StopCase> {};

TEST_P(RoutineStopTest, StopsMidWaitAndReleasesFrames) {
    int destroyed = 0;
    int resumed = 0;
    auto handle = host_->StartRoutine(TrackedNested(&destroyed, &resumed));
    ASSERT_TRUE(handle);
    Steps(2);
    // Taken before the stop because the DestroyNode case leaves host_ dangling; the Ref then tests
    // false and the reactivation is skipped.
    engine::Ref<Host> host(host_);
    GetParam().stop(host_, handle);
    EXPECT_EQ(destroyed, 2);                          // both frames' locals, at once
    if (host) host->node()->Root()->SetActive(true);  // reactivating does not bring it back
    if (host) host->node()->SetActive(true);
    Steps(20);
    EXPECT_EQ(resumed, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Table, RoutineStopTest,
    ::testing::Values(
        StopCase{"ByHandle", [](Host* h, engine::RoutineHandle r) { h->StopRoutine(r); }},
        StopCase{"StopAll", [](Host* h, engine::RoutineHandle) { h->StopAllRoutines(); }},
        StopCase{"DeactivateNode",
                 [](Host* h, engine::RoutineHandle) { h->node()->SetActive(false); }},
        StopCase{"DeactivateParent",
                 [](Host* h, engine::RoutineHandle) {
                     Node* p = Node::Create("P");
                     h->node()->SetParent(p);
                     // The Host's own node keeps its active flag; it turns inactive only through
                     // its parent.
                     p->SetActive(false);
                 }},
        StopCase{"DestroyNode",
                 [](Host* h, engine::RoutineHandle) { engine::DestroyImmediate(h->node()); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RoutineTest, DisablingTheBehaviourKeepsItsRoutines) {
    host_->StartRoutine(WaitThenNote(host_, engine::WaitFrames(2), "w"));
    // Only the behaviour is switched off. Its node stays active, so the wait runs on, unlike in
    // the Deactivate cases above.
    host_->SetEnabled(false);
    Steps(2);
    EXPECT_EQ(host_->log.back(), "w-end@2");
}

TEST_F(RoutineTest, RefusedOnAnInactiveNode) {
    host_->node()->SetActive(false);
    EXPECT_FALSE(host_->StartRoutine(WaitThenNote(host_, engine::NextFrame(), "w")));
    // Not even "w-begin" is there, so the body of the refused routine never started.
    EXPECT_TRUE(host_->log.empty());
}

Routine StopsItself(Host* host) {
    host->Note("a");
    // The running body is not torn down under itself: it goes on to the next co_await and ends
    // there.
    host->StopAllRoutines();
    co_await engine::NextFrame();
    host->Note("never");
}

TEST_F(RoutineTest, StopFromInsideTakesEffectAtTheNextWait) {
    EXPECT_FALSE(host_->StartRoutine(StopsItself(host_)));
    Steps(2);
    EXPECT_EQ(host_->log, (std::vector<std::string>{"a@0"}));
}

Routine Throws(Host* host) {
    co_await engine::NextFrame();
    host->Note("throwing");
    throw std::runtime_error("boom");
}

Routine ChildThrows() {
    co_await engine::NextFrame();
    throw std::runtime_error("nested boom");
}

Routine CatchesChild(Host* host) {
    try {
        // An exception in the child comes out of this co_await, so the parent can catch it like
        // one from a plain call.
        co_await ChildThrows();
    } catch (const std::exception& e) {
        host->Note(std::string("caught ") + e.what());
    }
}

TEST_F(RoutineTest, ExceptionsAreLoggedAndTheLoopGoesOn) {
    std::vector<std::string> errors;
    int sink = engine::Log::AddSink([&](engine::LogLevel level, std::string_view m) {
        if (level == engine::LogLevel::Error) errors.emplace_back(m);
    });
    host_->StartRoutine(Throws(host_));
    host_->StartRoutine(CatchesChild(host_));
    host_->StartRoutine(WaitThenNote(host_, engine::WaitFrames(2), "other"));
    Steps(3);
    // The sink refers to the local errors, so it must go before the test returns.
    engine::Log::RemoveSink(sink);
    // Only the uncaught exception is logged as an error; the nested one stops at its parent's
    // catch.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("boom"), std::string::npos);
    EXPECT_EQ(host_->log, (std::vector<std::string>{"other-begin@0", "throwing@1",
                                                    "caught nested boom@1", "other-end@2"}));
}

TEST_F(RoutineTest, InvokeAndCancelInvoke) {
    int calls = 0;
    host_->Invoke([&] { ++calls; }, 0.2f);
    host_->Invoke([&] { calls += 10; }, 0.5f);
    EXPECT_TRUE(host_->IsInvoking());
    Steps(2);
    EXPECT_EQ(calls, 1);
    host_->CancelInvoke();
    EXPECT_FALSE(host_->IsInvoking());
    // Brings the clock to 0.7 s, past the 0.5 s at which the cancelled call was due.
    Steps(5);
    EXPECT_EQ(calls, 1);
}

TEST_F(RoutineTest, InvokeStopsWithItsNode) {
    int calls = 0;
    host_->Invoke([&] { ++calls; }, 0.1f);
    host_->node()->SetActive(false);
    host_->node()->SetActive(true);
    Steps(3);
    EXPECT_EQ(calls, 0);
}

}  // namespace
