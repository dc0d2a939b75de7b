// The frame order, the main-thread queue, application events and the quit path.

#include <gtest/gtest.h>

#include <thread>

#include "Recorder.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/core/Node.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/tween/Tween.h"

using engine::Engine;
using engine::FramePhase;
using engine::Node;
using enginetest::Log;
using enginetest::Recorder;

namespace {

// GoogleTest builds a new fixture for each test, so every test starts with its own engine and an
// empty log.
class EngineTest : public ::testing::Test {
  protected:
    void SetUp() override { engine::Log::SetQuiet(true); }
    Log log_;  // outlives the engine, whose shutdown still logs OnDestroy
    engine::EngineInstance engine_;
};

// Suspends at once and writes to the log only when resumed in a later frame. The log is passed as
// a pointer and must outlive the routine.
engine::Routine NoteNextFrame(Log* log) {
    co_await engine::NextFrame();
    log->push_back("routine");
}

// Queues one piece of every kind of frame work and checks the complete order of a single Step. The
// hooks are added as Render, Input, PlatformEvents, against their running order, so the result can
// only come from the phase and not from the order of registration.
TEST_F(EngineTest, OneFrameRunsThePhasesInOrder) {
    auto* r = Node::Create("A")->AddComponent<Recorder>("a", log_);
    Node* doomed = Node::Create("Doomed");
    doomed->AddComponent<Recorder>("d", log_);
    // Without this step, Start of "a" and "d" would show up in the measured frame; only the new
    // "f" should start there.
    Engine::Step(0.1f);  // both started
    log_.clear();

    Engine::AddFrameHook(FramePhase::Render, [this] { log_.push_back("render"); });
    Engine::AddFrameHook(FramePhase::Input, [this] { log_.push_back("input"); });
    Engine::AddFrameHook(FramePhase::PlatformEvents, [this] { log_.push_back("events"); });
    engine::MainThread::Post([this] { log_.push_back("posted"); });
    r->StartRoutine(NoteNextFrame(&log_));
    // The delay is shorter than the 0.1 step, so it completes within the measured frame.
    engine::Tween::Delay(0.05f).OnComplete([this] { log_.push_back("tween"); });
    Engine::AtEndOfFrame([this] { log_.push_back("end-of-frame"); });
    // Destroying is deferred: "d" still gets Update and LateUpdate, and is torn down after the
    // end-of-frame callbacks but before Render.
    engine::Destroy(doomed);
    Node::Create("Fresh")->AddComponent<Recorder>("f", log_);
    // Drops the Awake and OnEnable entries that adding "f" has just logged.
    log_.clear();

    Engine::Step(0.1f);
    EXPECT_EQ(log_, (Log{"events", "posted", "input", "f.Start", "a.Update", "d.Update", "f.Update",
                         "routine", "tween", "a.LateUpdate", "d.LateUpdate", "f.LateUpdate",
                         "end-of-frame", "d.OnDisable", "d.OnDestroy", "render"}));
}

TEST_F(EngineTest, RemovedHooksStopAtOnce) {
    int a = 0;
    int b = 0;
    // Captured by reference because the first hook is registered before the second one has an id.
    int idB = 0;
    Engine::AddFrameHook(FramePhase::Input, [&] {
        ++a;
        // The first call removes a hook that is still waiting for its turn in the same phase, so b
        // stays 0. In the second frame the id is already gone, and removing it again must do no
        // harm.
        Engine::RemoveFrameHook(idB);
    });
    idB = Engine::AddFrameHook(FramePhase::Input, [&] { ++b; });
    Engine::Step(0.1f);
    Engine::Step(0.1f);
    EXPECT_EQ(a, 2);
    EXPECT_EQ(b, 0);
}

TEST_F(EngineTest, PostFromAnotherThreadRunsOnTheMainThreadInOrder) {
    // Neither variable needs a lock: the worker only queues the callbacks, and they run inside
    // Step on the main thread after the join.
    std::vector<int> seen;
    bool allOnMain = true;
    std::thread worker([&] {
        for (int i = 0; i < 100; ++i) {
            engine::MainThread::Post([&, i] {
                seen.push_back(i);
                allOnMain = allOnMain && engine::MainThread::IsMainThread();
            });
        }
    });
    worker.join();
    // All 100 calls are queued by now, yet none may run before a frame drains them.
    EXPECT_TRUE(seen.empty());
    Engine::Step(0.1f);
    ASSERT_EQ(seen.size(), 100u);
    for (int i = 0; i < 100; ++i) EXPECT_EQ(seen[i], i);
    EXPECT_TRUE(allOnMain);
}

TEST_F(EngineTest, PostDuringDrainWaitsForTheNextFrame) {
    int runs = 0;
    // If the inner call ran in the same drain, a callback that posts itself again would keep the
    // frame from ever ending.
    engine::MainThread::Post([&] {
        ++runs;
        engine::MainThread::Post([&] { ++runs; });
    });
    Engine::Step(0.1f);
    EXPECT_EQ(runs, 1);
    Engine::Step(0.1f);
    EXPECT_EQ(runs, 2);
}

TEST_F(EngineTest, PauseAndFocusBroadcastOnChangeOnly) {
    Node::Create("A")->AddComponent<Recorder>("a", log_);
    Node* sleeping = Node::Create("B");
    sleeping->SetActive(false);
    sleeping->AddComponent<Recorder>("b", log_);  // never woke: not told
    log_.clear();
    // The engine starts unpaused and focused, so the first call of each kind is a change, while
    // the repeated SetPaused(true) adds no entry.
    Engine::SetPaused(true);
    Engine::SetPaused(true);
    Engine::SetFocus(false);
    Engine::SetPaused(false);
    Engine::SetFocus(true);
    EXPECT_EQ(log_, (Log{"a.Pause1", "a.Focus0", "a.Pause0", "a.Focus1"}));
}

TEST_F(EngineTest, QuitRunsOnceThenHooksInOrder) {
    Node::Create("A")->AddComponent<Recorder>("a", log_);
    log_.clear();
    Engine::AddQuitHook([this] { log_.push_back("save prefs"); });
    int removed = Engine::AddQuitHook([this] { log_.push_back("removed"); });
    Engine::AddQuitHook([this] { log_.push_back("second"); });
    Engine::RemoveQuitHook(removed);
    EXPECT_FALSE(Engine::HasQuit());
    // Components hear of the quit before the hooks, and the hooks follow in the order they were
    // added. The second call must add nothing to the log.
    Engine::Quit();
    Engine::Quit();
    EXPECT_TRUE(Engine::HasQuit());
    EXPECT_TRUE(Engine::IsQuitRequested());
    EXPECT_EQ(log_, (Log{"a.Quit", "save prefs", "second"}));
}

TEST_F(EngineTest, AHookThatThrowsIsLoggedAndOthersRun) {
    std::vector<std::string> errors;
    // The fixture silences the log, but sinks still receive the messages.
    int sink = engine::Log::AddSink([&](engine::LogLevel level, std::string_view m) {
        if (level == engine::LogLevel::Error) errors.emplace_back(m);
    });
    // The failing component is created first, so the good one has its turn after the exception, in
    // the same step.
    auto* bad = Node::Create("Bad")->AddComponent<Recorder>("bad", log_);
    bad->onUpdate = [](Recorder&) { throw std::runtime_error("broken update"); };
    Node::Create("Good")->AddComponent<Recorder>("good", log_);
    Engine::Step(0.1f);
    // The sink refers to a local vector, so it goes before the assertions, one of which can leave
    // the test early.
    engine::Log::RemoveSink(sink);
    EXPECT_EQ(std::count(log_.begin(), log_.end(), "good.Update"), 1);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("broken update"), std::string::npos);
}

TEST_F(EngineTest, TimeFollowsSteppedFrames) {
    EXPECT_EQ(engine::Time::FrameCount(), 0);
    // Two steps of 0.2 at half speed give a scaled delta of 0.1 and 0.2 of game time, while real
    // time reaches 0.4.
    engine::Time::SetTimeScale(0.5f);
    Engine::Step(0.2f);
    Engine::Step(0.2f);
    EXPECT_EQ(engine::Time::FrameCount(), 2);
    EXPECT_FLOAT_EQ(engine::Time::DeltaTime(), 0.1f);
    EXPECT_FLOAT_EQ(engine::Time::UnscaledDeltaTime(), 0.2f);
    EXPECT_NEAR(engine::Time::GameTime(), 0.2, 1e-6);
    EXPECT_NEAR(engine::Time::RealtimeSinceStartup(), 0.4, 1e-6);
    // A negative step counts as zero, so time does not run backwards.
    Engine::Step(-1.0f);
    EXPECT_FLOAT_EQ(engine::Time::UnscaledDeltaTime(), 0.0f);
}

TEST_F(EngineTest, ResetGivesAFreshEngine) {
    Node::Create("A")->AddComponent<Recorder>("a", log_);
    // Moves the scale away from its default so that Reset has something to restore.
    engine::Time::SetTimeScale(0);
    Engine::Step(0.1f);
    Engine::Reset();
    EXPECT_TRUE(engine::SceneManager::GetRootNodes().empty());
    EXPECT_EQ(engine::Time::FrameCount(), 0);
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.0f);
    // Reset destroys the old scene with its hooks, so OnDestroy is the last entry.
    EXPECT_EQ(log_.back(), "a.OnDestroy");
}

}  // namespace
