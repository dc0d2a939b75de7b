// The number-pair board on screen, headless: the nine-layer scene laid out from the level
// table, taps through the event system, the line and sound of a clearing pair, the clock and
// the result dialogs that end it once.

#include <string>
#include <vector>

#include "engine/core/Node.h"
#include "engine/ui/EventSystem.h"
#include "game/screens/board/LevelDialog.h"
#include "game/screens/board/LoseDialog.h"
#include "game/screens/board/WinDialog.h"
#include "game/screens/numbers/Board.h"
#include "game/screens/numbers/Floor.h"
#include "game/screens/numbers/NCell.h"
#include "game/screens/numbers/NCellLine.h"
#include "game/screens/numbers/NumberComponents.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/RecordingBackend.h"
#include "tests/game/screens/ScreensFixture.h"

namespace {

using NBoard = game::numbers::Board;
using game::numbers::CellId;
using game::numbers::NCell;
using game::numbers::Outcome;

// Tests open a level through Open, which runs the entry slide out, then act by Tap or the prop
// calls and read the result from Rules(), the cells and the recorded sounds. shares gathers the
// values that OnGameTimeChanged raises, so a test can tell where the clock stands, and a list that
// no longer grows means that it has stopped.
class NumberBoardTest : public screens_test::ScreensFixture {
  protected:
    void SetUp() override {
        ScreensFixture::SetUp();
        game::numbers::RegisterNumberComponents();
        game::Services::Common->GuideDone = true;
        engine::AudioSystem::Init(true);
        // The event belongs to the board class, not to one board, so it is subscribed before the
        // first board opens and shares.front() is the very first value raised. The lambda holds
        // this, which is why TearDown must unsubscribe before the fixture goes.
        listener_ = NBoard::OnGameTimeChanged.Subscribe([this](float s) { shares.push_back(s); });
    }
    void TearDown() override {
        NBoard::OnGameTimeChanged.Unsubscribe(listener_);
        engine::AudioSystem::Shutdown();
        ScreensFixture::TearDown();
    }
    // The board on a level, run until its layers are in and picks are allowed.
    NBoard* Open(int level) {
        // EXPECT is used because the ASSERT macros of GoogleTest return without a value and do not
        // compile in a function that returns a pointer. Callers check the result for null.
        EXPECT_TRUE(NBoard::Show(level));
        Step(2.2f);
        NBoard* b = NBoard::Ins();
        EXPECT_NE(b, nullptr);
        if (b) {
            EXPECT_TRUE(b->Playing());
        }
        return b;
    }
    // A tap at a cell's place on screen, as a player's: down and up through the raycast.
    void Tap(NCell* c) {
        ASSERT_NE(c, nullptr);
        // The number image is the part that rises when a cell is picked, so its place is read at
        // the moment of the tap.
        const engine::Vec2 at = c->numberImg->node()->WorldPosition();
        engine::EventSystem::ClickAt(at);
    }
    // Effects played, as the silent audio backend recorded them.
    int Count(const std::string& sound) {
        engine::RecordingBackend* recorder = engine::AudioSystem::Recorder();
        if (!recorder) return 0;
        int n = 0;
        for (const auto& r : recorder->Records())
            n += r.action == engine::AudioAction::Play && r.clipPath == sound ? 1 : 0;
        return n;
    }

    std::vector<float> shares;
    int listener_ = 0;
};

TEST_F(NumberBoardTest, TheLevelIsLaidOutOnTheLayersLitWhereNothingCoversIt) {
    NBoard* b = Open(1);
    ASSERT_NE(b, nullptr);
    const auto* rules = b->Rules();
    ASSERT_EQ(b->Floors.size(), 9u);
    int cells = 0;
    for (int layer = 0; layer < 9; ++layer) {
        const auto* f = b->Floors[static_cast<size_t>(layer)].Get();
        ASSERT_EQ(f->Row, 9 - layer);
        EXPECT_EQ(f->NCellDics.size(), rules->Cells(layer).size()) << layer;
        EXPECT_EQ(f->node()->ActiveSelf(), !f->NCellDics.empty()) << layer;
        // The sizes were compared above, so finding each cell of the rules on the board also shows
        // that the board holds no extra ones.
        for (const auto& [place, cell] : rules->Cells(layer)) {
            NCell* c = b->CellAt({layer, place});
            ASSERT_NE(c, nullptr);
            ++cells;
            EXPECT_EQ(c->Number, cell.number);
            EXPECT_EQ(c->numberImg->GetSprite()->Name(), "n" + std::to_string(cell.number));
            EXPECT_EQ(c->numberImg->color, cell.canClick ? engine::Color::White() : NCell::darkColor);
        }
    }
    EXPECT_EQ(cells, 16);
    EXPECT_TRUE(rules->ClockRunning());
    ASSERT_FALSE(shares.empty());
    EXPECT_FLOAT_EQ(shares.front(), 1.0f);
}

TEST_F(NumberBoardTest, ATappedPairShowsItsLineThenClearsWithItsSoundAndLeavesTheBoard) {
    NBoard* b = Open(1);
    ASSERT_NE(b, nullptr);
    // The pair comes from the rules, so the test does not depend on how the numbers were dealt. It
    // is a copy and stays usable after both cells have left the board.
    const auto pair = b->Rules()->FindPair();
    ASSERT_TRUE(pair.has_value());
    NCell* first = b->CellAt(pair->first);
    Tap(first);
    EXPECT_TRUE(first->isUp);
    EXPECT_TRUE(first->light->ActiveSelf());
    Step(0.25f);
    EXPECT_NEAR(first->numberImg->node()->anchoredPosition.y, NCell::kPickRise, 0.5f);
    Tap(b->CellAt(pair->second));
    Step(1.0f / 60.0f);
    EXPECT_TRUE(b->nCellLine->IsShown());
    {
        // The line runs from the first cell's centre to the second's, straight or by an L.
        const engine::Vec2 from = first->node()->WorldPosition();
        const engine::Vec2 to = b->CellAt(pair->second)->node()->WorldPosition();
        const auto& points = b->nCellLine->points;
        ASSERT_GE(points.size(), 2u);
        const engine::Node* line = b->nCellLine->node();
        // The points are kept in the line's own space, so they are taken to world space before the
        // comparison.
        const engine::Vec2 start = line->TransformPoint(points.front());
        const engine::Vec2 end = line->TransformPoint(points.back());
        EXPECT_NEAR(start.x, from.x, 0.5f);
        EXPECT_NEAR(start.y, from.y, 0.5f);
        EXPECT_NEAR(end.x, to.x, 0.5f);
        EXPECT_NEAR(end.y, to.y, 0.5f);
        const engine::Node* seg = b->nCellLine->segments[0]->node();
        EXPECT_TRUE(seg->ActiveInHierarchy());
    }
    EXPECT_FALSE(b->UsePropTips());  // refused while the pair clears
    EXPECT_FALSE(b->UsePropRefresh());
    // Counted from the second tap, the line is up after one frame, gone with its sound played once
    // by about 0.27 s, and both cells have left by about 0.67 s.
    Step(0.25f);
    EXPECT_FALSE(b->nCellLine->IsShown());
    EXPECT_EQ(Count("Audio/clear"), 1);
    Step(0.4f);
    EXPECT_EQ(b->CellAt(pair->first), nullptr);
    EXPECT_EQ(b->CellAt(pair->second), nullptr);
    EXPECT_EQ(b->Rules()->RemoveCellCount(), 2);
    EXPECT_EQ(b->Rules()->BoardNums().size(), 14u);
    EXPECT_TRUE(b->Rules()->CountsMatch());
}

TEST_F(NumberBoardTest, AWrongPairGoesDownAfterAFifthOfASecond) {
    NBoard* b = Open(3);
    ASSERT_NE(b, nullptr);
    const auto& lit = b->Rules()->CanSelectCells();
    CellId x{}, y{};
    bool found = false;
    // Tries each pair of pickable cells once, with j starting above i: three cells give 0-1, 0-2
    // and 1-2. Setting found ends both loops.
    for (size_t i = 0; i < lit.size() && !found; ++i)
        for (size_t j = i + 1; j < lit.size() && !found; ++j)
            if (!NBoard::CheckCondition(*b->CellAt(lit[i]), *b->CellAt(lit[j]))) {
                x = lit[i], y = lit[j];
                found = true;
            }
    if (!found) GTEST_SKIP() << "every pickable pair matches on this seed";
    Tap(b->CellAt(x));
    Tap(b->CellAt(y));
    EXPECT_TRUE(b->CellAt(y)->isUp);
    // The two steps stand on either side of 0.2 s: at 0.1 s the rules still hold the wrong pair,
    // at 0.3 s both cells must be down.
    Step(0.1f);
    EXPECT_TRUE(b->Rules()->IsHeld());
    Step(0.2f);
    EXPECT_FALSE(b->Rules()->IsHeld());
    EXPECT_FALSE(b->CellAt(x)->isUp);
    EXPECT_FALSE(b->CellAt(y)->isUp);
    EXPECT_FALSE(b->CellAt(y)->light->ActiveSelf());
}

TEST_F(NumberBoardTest, TheLastPairOpensTheWinDialogOnceAndNextStartsThisModesNextLevel) {
    NBoard* b = Open(1);
    ASSERT_NE(b, nullptr);
    const int profileLevel = game::Services::Common->Level;
    // The props alone play the level to its end, with a refresh tried only when the tip is
    // refused. The cap of 100 turns, 40 s at 0.4 s each, ends the loop if no win comes, and the
    // null check below then fails the test.
    for (int i = 0; i < 100 && !Top<game::WinDialog>(); ++i) {
        if (!b->UsePropTips()) b->UsePropRefresh();
        Step(0.4f);
    }
    auto* win = Top<game::WinDialog>();
    ASSERT_NE(win, nullptr);
    EXPECT_EQ(win->star, b->Rules()->Stars());
    EXPECT_EQ(win->star, 3);  // most of the clock is left
    EXPECT_FALSE(b->Rules()->ClockRunning());
    EXPECT_EQ(game::LevelDialog::PlayedLevel(), 1);
    Step(70.0f, 0.1f);  // the clock would have run out by now
    EXPECT_EQ(Top<game::LoseDialog>(), nullptr);
    // The tile game's profile keeps its own levels and stars.
    EXPECT_EQ(game::Services::Common->Level, profileLevel);
    ASSERT_TRUE(Click(win, "Panel/Next"));
    Step(2.2f);
    ASSERT_NE(NBoard::Ins(), nullptr);
    EXPECT_EQ(NBoard::Ins()->Level(), 2);
    EXPECT_TRUE(NBoard::Ins()->Playing());
}

TEST_F(NumberBoardTest, TheClockRunsOutIntoOneLoseDialogAndAgainReplaysTheLevel) {
    NBoard* b = Open(2);
    ASSERT_NE(b, nullptr);
    // With the 1.6 s already gone this makes 58.6 s of a 60 s clock, so the share left is about
    // 0.023, within 0.02 of the 1/60 expected below. The next two seconds take it past the end.
    Step(57.0f, 0.1f);  // the clock started 1.6 s ago
    EXPECT_EQ(Top<game::LoseDialog>(), nullptr);
    EXPECT_NEAR(shares.back(), 1.0f / 60.0f, 0.02f);
    Step(2.0f, 0.1f);
    auto* lose = Top<game::LoseDialog>();
    ASSERT_NE(lose, nullptr);
    EXPECT_EQ(b->Rules()->GetOutcome(), Outcome::Lost);
    const size_t raised = shares.size();
    Step(5.0f, 0.1f);
    EXPECT_EQ(shares.size(), raised);  // the clock stopped
    EXPECT_FALSE(b->UsePropTips());
    ASSERT_TRUE(Click(lose, "Panel/Again"));
    Step(2.2f);
    ASSERT_NE(NBoard::Ins(), nullptr);
    EXPECT_EQ(NBoard::Ins()->Level(), 2);
    EXPECT_TRUE(NBoard::Ins()->Playing());
}

TEST_F(NumberBoardTest, ALevelThatCannotBeWonDoesNotStartAndSaysWhy) {
    NBoard* b = Open(1);
    ASSERT_NE(b, nullptr);
    // Level 2 gives an odd cell count.
    const auto table = kitbase::json::JToken::Parse(R"json({
        "Floor": {"Values": [[1, 1, 0, "(1,1)(1,2)"]]},
        "Level": {"Values": [[0, 1, 2, "1", 2, 50],
                             [0, 2, 3, "1", 2, 50]]}})json");
    // In the Level rows the second value is the level and the third its cell count. Level 1 gets 2
    // cells and can be played; level 2 gets 3, which cannot be cleared in pairs.
    ASSERT_TRUE(table.has_value());
    game::Services::Levels->Load(*table, 2);
    std::string errors;
    const int sink = engine::Log::AddSink([&](engine::LogLevel level, std::string_view line) {
        if (level == engine::LogLevel::Error) errors.append(line).append("\n");
    });
    EXPECT_TRUE(b->Init(1));
    EXPECT_FALSE(b->Init(2));
    // A refused Init leaves no rules behind, not even those of level 1 that were set just before.
    EXPECT_EQ(b->Rules(), nullptr);
    EXPECT_FALSE(b->Init(999));
    engine::Log::RemoveSink(sink);
    EXPECT_NE(errors.find("level 2: refuses to start: its CellCount 3 is odd"), std::string::npos)
        << errors;
    EXPECT_NE(errors.find("level 999"), std::string::npos) << errors;
    for (const auto& b2 : b->Floors) EXPECT_FALSE(b2->node()->ActiveSelf());
}

TEST_F(NumberBoardTest, ALevelWithOnePickableCellEndsAsLostAtOnceInsteadOfDealingForEver) {
    // Three bottom cells under the one cell above them: only that one can ever be picked.
    const auto table = kitbase::json::JToken::Parse(R"json({
        "Floor": {"Values": [[1, 1, 0, "(1,1)(1,2)(2,1)"], [2, 2, 0, "(1,1)"]]},
        "Level": {"Values": [[0, 1, 4, "1,2", 5, 50]]}})json");
    ASSERT_TRUE(table.has_value());
    game::Services::Levels->Load(*table, 1);
    std::string errors;
    const int sink = engine::Log::AddSink([&](engine::LogLevel level, std::string_view line) {
        if (level == engine::LogLevel::Error) errors.append(line).append("\n");
    });
    // Show is called directly because Open expects a board that is playing. It still returns true
    // here, and the error is logged during the call, so the sink must be in place before it.
    EXPECT_TRUE(NBoard::Show(1));
    engine::Log::RemoveSink(sink);
    NBoard* b = NBoard::Ins();
    ASSERT_NE(b, nullptr);
    // The loss is decided inside Show, before a frame has run; the dialog is looked for only after
    // a step.
    EXPECT_EQ(b->Rules()->GetOutcome(), Outcome::Lost);
    EXPECT_NE(errors.find("level 1: only 1 cell(s) can be picked"), std::string::npos) << errors;
    Step(0.1f);
    EXPECT_NE(Top<game::LoseDialog>(), nullptr);
    EXPECT_FALSE(b->Playing());
    Step(65.0f, 0.1f);
    EXPECT_TRUE(shares.empty());  // the clock never started
}

TEST_F(NumberBoardTest, TheLayersSlideInOneByOneFromTheSideThenFromAboveThenTheOtherSide) {
    ASSERT_TRUE(NBoard::Show(6));
    NBoard* b = NBoard::Ins();
    ASSERT_NE(b, nullptr);
    // Where each layer with cells stood when it came up, in the order they came.
    std::vector<engine::Vec2> starts;
    std::vector<bool> seen(b->Floors.size(), false);
    // Ninety frames make 1.5 s. Layers are looked at before each step, so a start is noted at the
    // first check that finds the layer active, and seen keeps it from being noted twice.
    for (int frame = 0; frame < 90; ++frame) {
        for (size_t i = 0; i < b->Floors.size(); ++i) {
            const engine::Node* n = b->Floors[i]->node();
            if (seen[i] || !n->ActiveSelf()) continue;
            seen[i] = true;
            starts.push_back(n->anchoredPosition);
        }
        if (starts.size() < 3) {
            EXPECT_FALSE(b->Playing()) << frame;  // picks wait for every layer
        }
        Step(1.0f / 60.0f);
    }
    ASSERT_EQ(starts.size(), 3u);
    // The bounds are loose, as only the side matters: the first layer comes from the left, the
    // second from above and the third from the right.
    EXPECT_LT(starts[0].x, -500.0f);
    EXPECT_EQ(starts[0].y, 0.0f);
    EXPECT_GT(starts[1].y, 500.0f);
    EXPECT_EQ(starts[1].x, 0.0f);
    EXPECT_GT(starts[2].x, 500.0f);
    EXPECT_EQ(starts[2].y, 0.0f);
    for (const auto& f : b->Floors) {
        EXPECT_NEAR(f->node()->anchoredPosition.x, 0.0f, 0.01f);
        EXPECT_NEAR(f->node()->anchoredPosition.y, 0.0f, 0.01f);
    }
    EXPECT_TRUE(b->Playing());
}

}  // namespace
