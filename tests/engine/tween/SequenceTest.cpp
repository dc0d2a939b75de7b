// Sequences: placement of appended, joined and inserted tweens, intervals and callbacks.

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"

using engine::Node;
using engine::Sequence;
using engine::Tween;

namespace {

// Runs sequences in frames of 0.1 s and compares a log of which callbacks ran and in which frame.
// Tests build a timeline from delays, moves, intervals and callbacks, advance it with Steps, then
// check the log, the duration or the handles. Both the order of the entries and their frame
// numbers matter.
class SequenceTest : public ::testing::Test {
  protected:
    void SetUp() override { engine::Log::SetQuiet(true); }
    void Steps(int n) {
        for (int i = 0; i < n; ++i) engine::Engine::Step(0.1f);
    }
    // Copies the label into the callback but reads the frame count when the callback runs, so an
    // entry like "a@2" means it fired during the second step.
    auto Note(std::string what) {
        return [this, what] {
            log_.push_back(what + "@" + std::to_string(engine::Time::FrameCount()));
        };
    }
    // Declared before engine_ and therefore destroyed after it: the log still exists while the
    // engine is torn down.
    std::vector<std::string> log_;
    engine::EngineInstance engine_;
};

TEST_F(SequenceTest, TimelinePlacesEachPart) {
    Sequence s = Sequence::Create();
    s.Append(Tween::Delay(0.2f).OnComplete(Note("a")))           // 0.0 - 0.2
        .Append(Tween::Delay(0.3f).OnComplete(Note("b")))        // 0.2 - 0.5
        .Join(Tween::Delay(0.1f).OnComplete(Note("c")))          // 0.2 - 0.3
        .Insert(0.0f, Tween::Delay(0.1f).OnComplete(Note("d")))  // 0.0 - 0.1
        .AppendInterval(0.1f)                                    // 0.5 - 0.6
        .AppendCallback(Note("callback"));                       // 0.6
    s.OnComplete(Note("sequence"));
    // 0.2 + 0.3 + 0.1; the joined and inserted parts end earlier and add nothing.
    EXPECT_FLOAT_EQ(s.Duration(), 0.6f);
    // Two steps more than the timeline needs, so a part firing twice would show in the log.
    Steps(8);
    EXPECT_EQ(log_,
              (std::vector<std::string>{"d@1", "a@2", "c@3", "b@5", "callback@6", "sequence@6"}));
}

TEST_F(SequenceTest, ChainedMovesStartFromWhereThePreviousEnded) {
    Node* n = Node::Create("N");
    Sequence s = Sequence::Create();
    auto first = Tween::MoveAnchored(n, {100, 0}, 0.2f).Ease(engine::Ease::Linear);
    s.Append(first).Append(Tween::MoveAnchored(n, {100, 100}, 0.2f).Ease(engine::Ease::Linear));
    // At 0.3 s the second move is halfway. Had it read its start when created, at x = 0, x would
    // be 50 here instead of 100.
    Steps(3);
    EXPECT_NEAR(n->anchoredPosition.x, 100, 1e-3);
    EXPECT_NEAR(n->anchoredPosition.y, 50, 1e-3);
    EXPECT_TRUE(first.IsPlaying());  // part of a running sequence
    first.Kill();                    // ignored: the sequence controls it
    Steps(1);
    EXPECT_NEAR(n->anchoredPosition.y, 100, 1e-3);
    EXPECT_FALSE(first.IsPlaying());
    EXPECT_FALSE(s.IsPlaying());
}

TEST_F(SequenceTest, KillCompleteRunsWhatIsLeft) {
    Sequence s = Sequence::Create();
    s.Append(Tween::Delay(0.5f).OnComplete(Note("part"))).AppendCallback(Note("callback"));
    s.OnComplete(Note("done"));
    Steps(1);
    // Completing runs the remaining parts inside this call, in timeline order, so their entries
    // still carry frame 1.
    s.Kill(true);
    EXPECT_EQ(log_, (std::vector<std::string>{"part@1", "callback@1", "done@1"}));
    Steps(10);
    EXPECT_EQ(log_.size(), 3u);
}

TEST_F(SequenceTest, RestartLoopsRunCallbacksEachLoop) {
    Sequence s = Sequence::Create();
    s.AppendInterval(0.2f).AppendCallback(Note("tick"));
    s.Loops(3);
    s.OnComplete(Note("done"));
    Steps(7);
    // Each 0.2 s loop ends with its tick, while the completion runs once, after the third.
    EXPECT_EQ(log_, (std::vector<std::string>{"tick@2", "tick@4", "tick@6", "done@6"}));
}

TEST_F(SequenceTest, ATweenJoinsOneTimelineOnly) {
    auto t = Tween::Delay(0.1f).OnComplete(Note("t"));
    Sequence a = Sequence::Create();
    Sequence b = Sequence::Create();
    a.Append(t);
    b.Append(t);  // refused
    EXPECT_FLOAT_EQ(b.Duration(), 0.0f);
    Steps(2);
    EXPECT_EQ(log_, (std::vector<std::string>{"t@1"}));
}

// A callback that destroys the sequence's owner at once ends the timeline there: the callbacks
// after it in the same frame never run.
TEST_F(SequenceTest, AnOwnerDestroyedByACallbackStopsTheRest) {
    struct Owner : engine::Behaviour {};
    auto* owner = Node::Create("Owner")->AddComponent<Owner>();
    Sequence s = Sequence::Create();
    // Both callbacks sit at 0.1 s and fall due in the same frame, with the destruction between
    // them.
    s.AppendInterval(0.1f)
        .AppendCallback([&] {
            log_.push_back("first");
            engine::DestroyImmediate(owner);
        })
        .AppendCallback([&] { log_.push_back("second"); })
        .Owner(owner)
        .OnComplete([&] { log_.push_back("complete"); });
    Steps(3);
    EXPECT_EQ(log_, std::vector<std::string>{"first"});
}

}  // namespace
