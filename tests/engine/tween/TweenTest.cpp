// Tweens stepped with fixed frames: values, timing, completion order, kill and hand-over.

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenTargets.h"

using engine::Ease;
using engine::Node;
using engine::Tween;
using engine::Vec2;

namespace {

// Drives tweens in fixed frames and checks the values, completions and handle states they leave
// behind. A factory call starts a tween, chained setters shape it, and Engine::Step advances it,
// so expected numbers follow from elapsed time over duration, put through the ease. Many tests
// take a step, end the tween by a kill or by destroying something it depends on, then step on to
// show that nothing more happens. Others cover time scale, loops, delays and callbacks that throw.
constexpr float kDt = 0.1f;

// Gives each test its own engine and one node to animate. The engine is a member, so it exists
// before SetUp creates the node.
class TweenTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Log::SetQuiet(true);
        node_ = Node::Create("N");
    }
    void Steps(int n) {
        for (int i = 0; i < n; ++i) engine::Engine::Step(kDt);
    }
    std::vector<std::string> log_;
    engine::EngineInstance engine_;
    // A plain pointer: tests that destroy the node do not use it afterwards.
    Node* node_ = nullptr;
};

TEST_F(TweenTest, MoveAnchoredLinearReachesItsEndOnTime) {
    bool done = false;
    auto t = Tween::MoveAnchored(node_, {300, 0}, 0.3f).Ease(Ease::Linear).OnComplete([&] {
        done = true;
    });
    Steps(1);
    // 0.1 s of 0.3 s is a third of the way: 300 / 3 = 100.
    EXPECT_NEAR(node_->anchoredPosition.x, 100, 1e-3);
    Steps(1);
    EXPECT_FALSE(done);
    EXPECT_TRUE(t.IsPlaying());
    Steps(1);
    EXPECT_TRUE(done);
    EXPECT_FALSE(t.IsPlaying());
    EXPECT_EQ(node_->anchoredPosition, (Vec2{300, 0}));
}

TEST_F(TweenTest, DefaultEaseIsOutQuad) {
    Tween::Rotate(node_, 100, 0.2f);
    Steps(1);
    // A linear ease would give 50 here, which is how the default shows.
    EXPECT_NEAR(node_->localRotation, 75, 1e-3);  // 1 - (1 - 0.5)^2
}

TEST_F(TweenTest, NodeFieldsEachMove) {
    Node* parent = Node::Create("P");
    // With the parent away from the origin, world and anchored positions differ, so this tells
    // Move, which aims at a world position, from MoveAnchored.
    parent->anchoredPosition = {100, 100};
    node_->SetParent(parent, false);
    Tween::Move(node_, {10, 20}, 0.1f);
    Tween::Scale(node_, 2.0f, 0.1f);
    Tween::Size(node_, {30, 40}, 0.1f);
    Steps(1);
    EXPECT_NEAR(node_->WorldPosition().x, 10, 1e-3);
    EXPECT_NEAR(node_->WorldPosition().y, 20, 1e-3);
    // The single scale number is applied to all three axes.
    EXPECT_EQ(node_->localScale, (engine::Vec3{2, 2, 2}));
    EXPECT_EQ(node_->sizeDelta, (Vec2{30, 40}));
}

// One row of the time scale table: how fast game time runs, whether the tween ignores that, and
// the frame in which a 0.4 s delay should end.
struct ScaleCase {
    const char* name;
    float timeScale;
    bool unscaled;
    int framesToFinish;  // -1: still running after 10 frames
};

// Adds the table parameter to the fixture, so the engine, node and Steps are available in each
// case.
class TweenTimeTest : public TweenTest, public ::testing::WithParamInterface<ScaleCase> {};

TEST_P(TweenTimeTest, FinishesAfterTheExpectedFrames) {
    const ScaleCase& c = GetParam();
    engine::Time::SetTimeScale(c.timeScale);
    // Keeps -1 when the completion never runs, which is what the row with scale 0 expects.
    int finishedAt = -1;
    // At scale 2 a frame counts for 0.2 s, so 0.4 s takes two frames; unscaled it takes four
    // whatever the scale.
    Tween::Delay(0.4f).Unscaled(c.unscaled).OnComplete([&] {
        finishedAt = static_cast<int>(engine::Time::FrameCount());
    });
    Steps(10);
    EXPECT_EQ(finishedAt, c.framesToFinish);
}

// The last argument names each case after its row instead of an index. GoogleTest accepts only
// letters, digits and underscores there, so the row names have no spaces.
INSTANTIATE_TEST_SUITE_P(Table, TweenTimeTest,
                         ::testing::Values(ScaleCase{"Scale1", 1.0f, false, 4},
                                           ScaleCase{"Scale2", 2.0f, false, 2},
                                           ScaleCase{"Scale0", 0.0f, false, -1},
                                           ScaleCase{"Scale0Unscaled", 0.0f, true, 4},
                                           ScaleCase{"Scale2Unscaled", 2.0f, true, 4}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TweenTest, CompletionsInOneFrameRunInCreationOrder) {
    Tween::Delay(0.3f).OnComplete([this] { log_.push_back("first"); });
    // Due at 0.25 s, before the first, but both are found finished in the third frame, where
    // creation order decides.
    Tween::Delay(0.25f).OnComplete([this] { log_.push_back("second"); });
    Tween::Call(0.3f, [this] { log_.push_back("third"); });
    Steps(2);
    EXPECT_TRUE(log_.empty());
    Steps(1);
    EXPECT_EQ(log_, (std::vector<std::string>{"first", "second", "third"}));
}

TEST_F(TweenTest, KillWithAndWithoutCompletion) {
    int completions = 0;
    auto quiet = Tween::MoveAnchored(node_, {100, 0}, 1.0f).Ease(Ease::Linear).OnComplete([&] {
        ++completions;
    });
    Steps(2);
    quiet.Kill();
    EXPECT_FALSE(quiet.IsPlaying());
    // Two of ten steps along a linear path to 100; a plain kill leaves the node there.
    EXPECT_NEAR(node_->anchoredPosition.x, 20, 1e-3);
    Steps(10);
    EXPECT_EQ(completions, 0);
    EXPECT_NEAR(node_->anchoredPosition.x, 20, 1e-3);

    auto loud = Tween::MoveAnchored(node_, {100, 0}, 1.0f).OnComplete([&] { ++completions; });
    Steps(1);
    loud.Kill(true);
    // The second kill finds a finished tween and must not run the completion again.
    loud.Kill(true);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(node_->anchoredPosition, (Vec2{100, 0}));
}

TEST_F(TweenTest, CompletionHandedFromOneTweenToAnother) {
    int checks = 0;
    auto old = Tween::MoveAnchored(node_, {100, 0}, 0.3f).OnComplete([&] { ++checks; });
    Steps(1);
    // A newer slide replaces the running one but keeps the rule it carried.
    auto carried = old.GetOnComplete();
    ASSERT_TRUE(carried);
    old.Kill();
    auto replacement = Tween::MoveAnchored(node_, {200, 0}, 0.2f);
    replacement.SetOnComplete(carried);
    Steps(1);
    EXPECT_EQ(checks, 0);
    // The old tween would also have ended in this frame, 0.3 s after its start, so a count of 1
    // shows that the kill held.
    Steps(1);
    EXPECT_EQ(checks, 1);
    Steps(5);
    EXPECT_EQ(checks, 1);
}

TEST_F(TweenTest, DestroyedTargetEndsSilently) {
    int completions = 0;
    auto t = Tween::Scale(node_, 0.0f, 0.3f).OnComplete([&] { ++completions; });
    Steps(1);
    // The tween has two frames left at this point; losing its target ends it without a completion.
    engine::Destroy(node_);
    Steps(5);
    EXPECT_FALSE(t.IsPlaying());
    EXPECT_EQ(completions, 0);
    t.Kill(true);  // on a dead target: nothing
    EXPECT_EQ(completions, 0);
}

TEST_F(TweenTest, LinkedValueTweenEndsWithItsNode) {
    float value = 0;
    int completions = 0;
    // A value tween only knows its setter, so Link is what ties its life to the node.
    auto t = Tween::To([&](float v) { value = v; }, 0, 10, 0.5f).Link(node_).OnComplete([&] {
        ++completions;
    });
    Steps(1);
    engine::DestroyImmediate(node_);
    // With the default ease this is about 3.6: 10 * (1 - 0.8^2) after a fifth of the duration.
    const float frozen = value;
    Steps(5);
    EXPECT_EQ(value, frozen);
    EXPECT_EQ(completions, 0);
}

// The behaviour that starts a tween owns it: gone, deferred or at once, the tween stops where it
// is and its completion never runs, while the target node lives on.
TEST_F(TweenTest, OwnedTweenEndsWithItsOwner) {
    struct Owner : engine::Behaviour {};
    for (bool immediate : {false, true}) {
        // The round before left the node partly shrunk, and this round has to start from full
        // scale again.
        node_->localScale = {1, 1, 1};
        auto* owner = Node::Create("Owner")->AddComponent<Owner>();
        int completions = 0;
        auto t = Tween::Scale(node_, 0.0f, 0.4f).Ease(Ease::Linear).Owner(owner).OnComplete([&] {
            ++completions;
        });
        Steps(1);
        if (immediate)
            engine::DestroyImmediate(owner);
        else
            engine::Destroy(owner);
        Steps(1);  // a deferred destroy lands at the end of this frame, after the tween phase
        // Deferred, the tween gets one more step and stops at 0.5; destroyed at once, it stays at
        // 0.75.
        const float frozen = node_->localScale.x;
        Steps(5);
        EXPECT_FALSE(t.IsPlaying()) << immediate;
        EXPECT_EQ(node_->localScale.x, frozen) << immediate;
        // Asking for completion on a tween that has already ended must not run the callback late.
        t.Kill(true);
        EXPECT_EQ(completions, 0) << immediate;
    }
    // A live owner changes nothing.
    auto* owner = Node::Create("Owner")->AddComponent<Owner>();
    int completions = 0;
    Tween::Rotate(node_, 90, 0.2f).Owner(owner).OnComplete([&] { ++completions; });
    Steps(2);
    EXPECT_EQ(completions, 1);
}

// A setter that destroys the owner at once in the tween's last step leaves the completion unrun.
TEST_F(TweenTest, OwnerDestroyedByTheLastStepSkipsTheCompletion) {
    struct Owner : engine::Behaviour {};
    auto* owner = Node::Create("Owner")->AddComponent<Owner>();
    int completions = 0;
    Tween::To(
        [&](float v) {
            // The value reaches 1 only in the second and last step, so the owner disappears
            // between the final setter call and the completion.
            if (v >= 1.0f) engine::DestroyImmediate(owner);
        },
        0, 1, 0.2f)
        .Owner(owner)
        .OnComplete([&] { ++completions; });
    Steps(3);
    EXPECT_EQ(completions, 0);
}

TEST_F(TweenTest, DelayReadsTheStartValueWhenItStarts) {
    Tween::MoveAnchored(node_, {100, 0}, 0.2f).Delay(0.2f).Ease(Ease::Linear);
    Steps(1);
    node_->anchoredPosition = {50, 0};  // moved during the delay
    Steps(1);
    // The delay has just run out and no tween time has passed, so the node is still where it was
    // put.
    EXPECT_NEAR(node_->anchoredPosition.x, 50, 1e-3);
    Steps(1);
    // Halfway from 50 to 100. A start value read at creation, 0, would give 50.
    EXPECT_NEAR(node_->anchoredPosition.x, 75, 1e-3);
    Steps(1);
    EXPECT_NEAR(node_->anchoredPosition.x, 100, 1e-3);
}

TEST_F(TweenTest, LoopsRestartAndYoyo) {
    int completions = 0;
    // Each pass counts as a loop, so Loops(2) is one way out and one way back: 0.4 s in all, with
    // a single completion at the end.
    auto yoyo = Tween::To([this](float v) { node_->localRotation = v; }, 0, 10, 0.2f)
                    .Ease(Ease::Linear)
                    .Loops(2, engine::LoopType::Yoyo)
                    .OnComplete([&] { ++completions; });
    Steps(2);
    EXPECT_NEAR(node_->localRotation, 10, 1e-3);
    Steps(1);
    EXPECT_NEAR(node_->localRotation, 5, 1e-3);
    Steps(1);
    EXPECT_NEAR(node_->localRotation, 0, 1e-3);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(yoyo.IsPlaying());

    // A loop count of -1 repeats until the tween is killed.
    auto forever = Tween::To([this](float v) { node_->sizeDelta.x = v; }, 0, 10, 0.2f)
                       .Ease(Ease::Linear)
                       .Loops(-1);
    Steps(3);
    EXPECT_NEAR(node_->sizeDelta.x, 5, 1e-3);  // 0.3 s into 0.2 s loops
    Steps(20);
    EXPECT_TRUE(forever.IsPlaying());
    Tween::KillAll(node_);
    EXPECT_TRUE(forever.IsPlaying());  // a value tween has no target node
    forever.Kill();
    EXPECT_FALSE(forever.IsPlaying());
}

TEST_F(TweenTest, KillAllStopsTheNodesTweens) {
    auto a = Tween::Scale(node_, 2.0f, 1.0f);
    auto b = Tween::MoveAnchored(node_, {5, 5}, 1.0f);
    Node* other = Node::Create("Other");
    auto c = Tween::Scale(other, 2.0f, 1.0f);
    Tween::KillAll(node_, true);
    EXPECT_FALSE(a.IsPlaying());
    EXPECT_FALSE(b.IsPlaying());
    EXPECT_TRUE(c.IsPlaying());
    // No frame has run, so the end position comes from the completing kill itself.
    EXPECT_EQ(node_->anchoredPosition, (Vec2{5, 5}));
}

// The least a component needs to be faded: a stored alpha behind the interface. It starts at 1, so
// a fade to 0 is at 0.5 halfway.
class AlphaThing : public engine::Behaviour, public engine::IAlphaTarget {
  public:
    float alpha = 1.0f;
    float GetAlpha() const override { return alpha; }
    void SetAlpha(float a) override { alpha = a; }
};

// The same for filling, starting at 0 so that the fill has the whole way to go.
class FillThing : public engine::Behaviour, public engine::IFillTarget {
  public:
    float fill = 0.0f;
    float GetFillAmount() const override { return fill; }
    void SetFillAmount(float f) override { fill = f; }
};

TEST_F(TweenTest, FadeAndFillFindTheirInterfaces) {
    auto* alpha = node_->AddComponent<AlphaThing>();
    auto* fill = node_->AddComponent<FillThing>();
    Tween::Fade(node_, 0.0f, 0.2f).Ease(Ease::Linear);
    Tween::Fill(node_, 1.0f, 0.2f).Ease(Ease::Linear);
    Steps(1);
    EXPECT_NEAR(alpha->alpha, 0.5f, 1e-4);
    EXPECT_NEAR(fill->fill, 0.5f, 1e-4);
    // The fade loses its target halfway and the fill on the same node has to go on undisturbed.
    engine::DestroyImmediate(alpha);  // the component goes, the node stays
    Steps(1);
    EXPECT_NEAR(fill->fill, 1.0f, 1e-4);

    Node* bare = Node::Create("Bare");
    int completions = 0;
    // Without an alpha component on the node there is nothing to fade: the tween does not play and
    // its completion does not run.
    auto none = Tween::Fade(bare, 0.0f, 0.1f).OnComplete([&] { ++completions; });
    Steps(2);
    EXPECT_EQ(completions, 0);
    EXPECT_FALSE(none.IsPlaying());
}

TEST_F(TweenTest, ShakeStaysWithinStrengthAndReturnsHome) {
    // A fixed seed makes the random offsets repeat from run to run.
    engine::Random::Seed(7);
    node_->anchoredPosition = {10, 10};
    int completions = 0;
    Tween::Shake(node_, 0.5f, 20.0f, 10, 90.0f, true).OnComplete([&] { ++completions; });
    bool moved = false;
    // Four of the five frames of the 0.5 s shake; the fifth, after the loop, has to bring the node
    // home.
    for (int i = 0; i < 4; ++i) {
        engine::Engine::Step(0.1f);
        const Vec2 offset = node_->anchoredPosition - Vec2{10, 10};
        EXPECT_LE(offset.Length(), 20.0f + 1e-3f);
        // Keeps the test from passing with a shake that never leaves its start.
        moved = moved || offset.Length() > 0.5f;
    }
    EXPECT_TRUE(moved);
    engine::Engine::Step(0.1f);
    EXPECT_EQ(completions, 1);
    EXPECT_NEAR(node_->anchoredPosition.x, 10, 1e-4);
    EXPECT_NEAR(node_->anchoredPosition.y, 10, 1e-4);
}

TEST_F(TweenTest, ValueTweenReadsItsStartFromTheGetter) {
    float v = 4;
    Tween::To([&] { return v; }, [&](float x) { v = x; }, 8, 0.2f).Ease(Ease::Linear);
    Steps(1);
    // Halfway from 4 to 8; a start of 0 would give 4.
    EXPECT_NEAR(v, 6, 1e-4);
}

TEST_F(TweenTest, CompletionThrowingIsLoggedAndOthersStillComplete) {
    std::vector<std::string> errors;
    // The sink refers to a local vector, so it is removed before the test ends. It receives errors
    // although the log is set to quiet.
    int sink = engine::Log::AddSink([&](engine::LogLevel level, std::string_view m) {
        if (level == engine::LogLevel::Error) errors.emplace_back(m);
    });
    int later = 0;
    Tween::Call(0.1f, [] { throw std::runtime_error("bad completion"); });
    Tween::Call(0.1f, [&] { ++later; });
    Steps(1);
    engine::Log::RemoveSink(sink);
    EXPECT_EQ(later, 1);
    // Stops the test here if nothing was logged, because the next line reads the first entry.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("bad completion"), std::string::npos);
}

}  // namespace

namespace {

TEST(TweenErrorTest, ASetterThatThrowsKillsOnlyItsTween) {
    engine::Log::SetQuiet(true);
    // The variable does not hide the namespace: a name before :: is looked up only among
    // namespaces, types and templates whose specializations are types.
    engine::EngineInstance engine;
    int errors = 0;
    int sink = engine::Log::AddSink([&](engine::LogLevel level, std::string_view) {
        if (level == engine::LogLevel::Error) ++errors;
    });
    auto bad = Tween::To([](float) { throw std::runtime_error("setter"); }, 0, 1, 0.2f);
    float good = 0;
    Tween::To([&](float v) { good = v; }, 0, 1, 0.2f);
    engine::Engine::Step(0.1f);
    // A tween that survived its first exception would throw again in this step and raise the count
    // to 2.
    engine::Engine::Step(0.1f);
    engine::Log::RemoveSink(sink);
    EXPECT_EQ(errors, 1);
    EXPECT_FALSE(bad.IsPlaying());
    EXPECT_FLOAT_EQ(good, 1.0f);
}

}  // namespace
