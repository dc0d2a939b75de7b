// The number-pair board's rules, headless: pairs, number drawing, the drop and cover rules, the
// clock, the deal cap and the level's single outcome.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "game/puzzle/LevelLoader.h"
#include "game/puzzle/numbers/PairBoard.h"
#include "game/services/TableFaults.h"
#include "json/JToken.h"

namespace {

using game::FloorData;
using game::LevelData;
using game::numbers::CellId;
using game::numbers::LayerLinks;
using game::numbers::Outcome;
using game::numbers::PairBoard;
using game::numbers::PairHold;
using game::numbers::PickResult;

// Plays small hand-made boards through PairBoard's public calls and checks the numbers, states and
// outcomes that come back. MakeLevel turns Layouts into level data, and a Script or a seeded
// generator supplies the draws, so the number in each place can be worked out by hand or checked
// by rule. The usual path is Build, often DealUntilPair, then StartPlay, two Picks and ClearPair;
// a mismatch goes through PutDownPicks and Release instead. Each case makes its own board, so no
// state passes from one to the next. The last test runs the packaged levels through the same Build
// and deal.
struct Layout {
    int layer;                                // 1 for the bottom
    std::vector<std::pair<int, int>> blocks;  // (row, column), 1-based
};

// A level of the given layouts (keys 1, 2, ...) whose CellCount is their block count.
struct TestLevel {
    std::vector<FloorData> floors;
    LevelData data;
    // The pointers lead into floors, in the same order as data.LevelFloors. They hold only while
    // this TestLevel lives and floors does not grow, so call it once the level is complete.
    std::vector<const FloorData*> Layouts() const {
        std::vector<const FloorData*> out;
        for (const auto& f : floors) out.push_back(&f);
        return out;
    }
};

// Keys count from 1 in layout order, and CellCount adds up the blocks of every layout: two layouts
// of 41 and 39 blocks give 80. A place listed twice counts twice, so a test of that case sets
// CellCount itself.
TestLevel MakeLevel(std::vector<Layout> layouts, int maxNum = 9, int samePercent = 50) {
    TestLevel l;
    for (size_t i = 0; i < layouts.size(); ++i) {
        l.floors.push_back({layouts[i].layer, layouts[i].blocks});
        l.data.LevelFloors.push_back(static_cast<int>(i) + 1);
        l.data.CellCount += static_cast<int>(layouts[i].blocks.size());
    }
    l.data.MaxNum = maxNum;
    l.data.SamePercent = samePercent;
    return l;
}

// Scripted draws, then the lowest value once the script is used up.
struct Script {
    std::vector<int> values;
    size_t next = 0;
    // Counts the fallback draws too, while next stops at the end of the script. The difference
    // between two readings is the number of draws a step made.
    int calls = 0;
    // The function keeps a pointer to this Script, so the Script must stay where it is and outlive
    // the board that draws from it.
    PairBoard::Draw Draw() {
        return [this](int lo, int hi) {
            ++calls;
            const int v = next < values.size() ? values[next++] : lo;
            // Both bounds are inclusive. A scripted value outside the range asked for shows that
            // the script is out of step with the board's draws, for example a percent roll landing
            // where an index into the numbers left is wanted.
            EXPECT_GE(v, lo);
            EXPECT_LE(v, hi);
            return v;
        };
    }
};

// Keeps the last lit and picked state told for a cell, and the removals in the order they came.
// Reading a cell that was never told about through the maps' [] gives false.
struct RecordingView : game::numbers::INumberView {
    std::map<CellId, bool> lit;
    std::map<CellId, bool> up;
    std::vector<CellId> removed;
    void ShowNumber(CellId, int, bool) override {}
    void ShowLit(CellId c, bool l) override { lit[c] = l; }
    void ShowPicked(CellId c, bool u) override { up[c] = u; }
    void RemoveCell(CellId c) override { removed.push_back(c); }
};

// Place index of a 1-based (row, column) on layer `layer` (1-based) of the standard stack.
CellId At(int layer, int row, int column) {
    // Layer 1 is 9 by 9, layer 2 is 8 by 8, and so on, one shorter per layer. At(2, 3, 4) gives
    // layer index 1 and place 2 * 8 + 3 = 19.
    const int size = 10 - layer;
    return {layer - 1, (row - 1) * size + (column - 1)};
}

int NumberAt(const PairBoard& b, CellId id) {
    const auto* c = b.Cell(id);
    // An empty place gives -1, which no drawn number equals since they start at 1.
    return c ? c->number : -1;
}

// Every cell's number, layer by layer.
std::vector<int> Numbers(const PairBoard& b) {
    std::vector<int> out;
    for (int layer = 0; layer < b.LayerCount(); ++layer)
        for (const auto& [place, cell] : b.Cells(layer)) out.push_back(cell.number);
    return out;
}

// Four cells side by side on the bottom layer, all pickable.
const std::vector<Layout> kFlatFour = {{1, {{1, 1}, {1, 3}, {1, 5}, {1, 7}}}};

// Traces the script's two uses. In the first case 3 with roll 1 at 0 percent makes 3 and 7, then 2
// with roll 1 makes 2 and 8; the deal then takes index 0 twice, giving 3 and 7. In the third case
// the second index is 2, which picks 8 out of the remaining 7, 2, 8, so the cells hold 3 and 8 and
// mismatch.
TEST(PairBoardTest, EqualNumbersOrNumbersMakingTenClearThroughThePickPath) {
    struct Case {
        int a, b;
        int samePercent;
        std::vector<int> draws;  // two pairs drawn, then the deal's picks from the numbers left
        PickResult result;
    };
    const Case cases[] = {
        {3, 7, 0, {3, 1, 2, 1, 0, 0, 0, 0}, PickResult::Matched},
        {3, 3, 100, {3, 1, 2, 1, 0, 0, 0, 0}, PickResult::Matched},
        {3, 8, 0, {3, 1, 2, 1, 0, 2, 0, 0}, PickResult::Mismatched},
        {5, 5, 0, {5, 1, 2, 1, 0, 0, 0, 0}, PickResult::Matched},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.a) + "+" + std::to_string(c.b));
        Script script{c.draws};
        TestLevel level = MakeLevel(kFlatFour, 9, c.samePercent);
        PairBoard board(LayerLinks::Standard(), script.Draw());
        RecordingView view;
        board.SetView(&view);
        ASSERT_EQ(board.Build(1, level.data, level.Layouts()), "");
        std::string why;
        ASSERT_TRUE(board.DealUntilPair(why)) << why;
        board.StartPlay();
        const CellId first = At(1, 1, 1), second = At(1, 1, 3);
        ASSERT_EQ(NumberAt(board, first), c.a);
        ASSERT_EQ(NumberAt(board, second), c.b);
        EXPECT_EQ(PairBoard::CheckCondition(c.a, c.b), c.result == PickResult::Matched);

        EXPECT_EQ(board.Pick(first), PickResult::Picked);
        EXPECT_EQ(board.Pick(second), c.result);
        // The second pick holds the board whether or not the numbers match, so a third pick is
        // ignored until the pair is cleared or released.
        EXPECT_TRUE(board.IsHeld());
        EXPECT_FALSE(board.CanUseProp());
        EXPECT_EQ(board.Pick(At(1, 1, 5)), PickResult::Ignored);
        if (c.result == PickResult::Matched) {
            const std::vector<int> before = Numbers(board);
            EXPECT_FALSE(board.Shuffle());  // refused while the pair clears
            EXPECT_EQ(Numbers(board), before);
            // Clearing drops the two cells from the count, the number list, the pickable list and
            // the selection together. CountsMatch is asked afterwards because these must stay in
            // step.
            const auto cleared = board.ClearPair();
            EXPECT_TRUE(cleared.cleared);
            EXPECT_EQ(board.CellCount(), 2);
            EXPECT_EQ(board.BoardNums().size(), 2u);
            EXPECT_EQ(board.CanSelectCells().size(), 2u);
            EXPECT_TRUE(board.SelectedCells().empty());
            EXPECT_EQ(view.removed, (std::vector<CellId>{first, second}));
            EXPECT_EQ(board.RemoveCellCount(), 2);
            EXPECT_TRUE(board.CanUseProp());
            EXPECT_TRUE(board.CountsMatch());
        } else {
            // A mismatched pair is not cleared by this call. Putting the picks down and releasing
            // the hold is what makes the first cell pickable again.
            EXPECT_EQ(board.ClearPair().cleared, false);
            board.PutDownPicks();
            board.Release(PairHold::Mismatch);
            EXPECT_FALSE(view.up[first]);
            EXPECT_FALSE(view.up[second]);
            EXPECT_EQ(board.CellCount(), 4);
            EXPECT_EQ(board.Pick(first), PickResult::Picked);
        }
    }
}

TEST(PairBoardTest, NumbersAreDrawnInPairsAlsoAcrossLayers) {
    // 41 blocks on the bottom layer and 39 on the next: one pair straddles the two layouts.
    std::vector<std::pair<int, int>> bottom, second;
    // Fills row by row: four rows of 9 and 5 more make 41, and below four rows of 8 and 7 more
    // make 39. Indexes 40 and 41 of the number list are then the pair that spans both layouts.
    for (int r = 1; r <= 9 && bottom.size() < 41; ++r)
        for (int c = 1; c <= 9 && bottom.size() < 41; ++c) bottom.emplace_back(r, c);
    for (int r = 1; r <= 8 && second.size() < 39; ++r)
        for (int c = 1; c <= 8 && second.size() < 39; ++c) second.emplace_back(r, c);
    struct Case {
        int samePercent, maxNum;
    };
    for (Case c : {Case{100, 9}, Case{0, 9}, Case{50, 4}}) {
        // Five seeds of 40 pairs make 200 pairs per case. At 50 percent about 100 of each kind are
        // expected, so the bound of 40 leaves wide room for chance.
        int same = 0, tens = 0;
        for (uint64_t seed = 1; seed <= 5; ++seed) {
            std::mt19937_64 random(seed);
            TestLevel level = MakeLevel({{1, bottom}, {2, second}}, c.maxNum, c.samePercent);
            PairBoard board(LayerLinks::Standard(), PairBoard::DrawFrom(random));
            ASSERT_EQ(board.Build(1, level.data, level.Layouts()), "");
            const auto& nums = board.BoardNums();
            ASSERT_EQ(nums.size(), 80u);
            for (size_t i = 0; i + 1 < nums.size(); i += 2) {
                EXPECT_GE(nums[i], 1);
                // Only the first number of a pair is bound by maxNum. With a maximum of 4, a first
                // number of 4 may be paired with 6.
                EXPECT_LE(nums[i], c.maxNum);
                EXPECT_TRUE(PairBoard::CheckCondition(nums[i], nums[i + 1]));
                if (nums[i] == nums[i + 1]) ++same;
                if (nums[i] + nums[i + 1] == 10) ++tens;
                if (c.samePercent == 100) {
                    EXPECT_EQ(nums[i], nums[i + 1]);
                }
                if (c.samePercent == 0) {
                    EXPECT_EQ(nums[i] + nums[i + 1], 10);
                }
            }
        }
        if (c.samePercent == 50) {  // numbers up to 4: a pair is either kind, never both
            EXPECT_GT(same, 40) << "same";
            EXPECT_GT(tens, 40) << "tens";
        }
    }
}

// A layer 3 place lies straight over the bottom place one row and one column further on, so (1,1)
// is over (2,2). No deal follows Build here, so each number still sits where block order and the
// fall put it.
TEST(PairBoardTest, ANumberFallsTwoLayersOntoAnEmptyPlaceButNeverToTheNeighbourLayer) {
    // Layer 3 at (1,1) lies over the empty bottom place (2,2); layer 3 at (2,2) over the
    // filled bottom place (3,3); layer 2 at (1,1) lies half a place over empty bottom places.
    TestLevel level = MakeLevel({{1, {{3, 3}}}, {2, {{1, 1}}}, {3, {{1, 1}, {2, 2}}}}, 9, 100);
    Script script{{1, 100, 2, 100}};  // same-number pairs 1 1 and 2 2, in block order
    PairBoard board(LayerLinks::Standard(), script.Draw());
    ASSERT_EQ(board.Build(1, level.data, level.Layouts()), "");
    EXPECT_EQ(NumberAt(board, At(1, 3, 3)), 1);
    EXPECT_EQ(NumberAt(board, At(2, 1, 1)), 1);
    EXPECT_EQ(NumberAt(board, At(1, 2, 2)), 2);  // fell from layer 3
    EXPECT_EQ(board.Cell(At(3, 1, 1)), nullptr);
    EXPECT_EQ(NumberAt(board, At(3, 2, 2)), 2);  // its place below was taken
    // The fall moves a cell without changing the total: the bottom goes from one cell to two,
    // layer 3 from two to one, and the count stays 4.
    EXPECT_EQ(board.Cells(0).size(), 2u);
    EXPECT_EQ(board.Cells(1).size(), 1u);
    EXPECT_EQ(board.Cells(2).size(), 1u);
    EXPECT_EQ(board.CellCount(), 4);
}

// An upper cell on layer 2 at (r,c) rests on the bottom places (r,c), (r,c+1), (r+1,c) and
// (r+1,c+1). So (4,4) is covered from rows 3 to 4 and columns 3 to 4, while (4,5), (5,4) and (2,2)
// miss it. Two layers up the places line up singly, hence (3,3).
TEST(PairBoardTest, WhichCellsAboveCoverABottomCell) {
    struct Case {
        Layout above;
        bool covers;
    };
    // The bottom cell at (4,4); every upper cell keeps its place (the bottom one is taken, or
    // it is on the neighbour layer).
    const Case cases[] = {
        {{2, {{3, 3}}}, true},  {{2, {{3, 4}}}, true},  {{2, {{4, 3}}}, true},
        {{2, {{4, 4}}}, true},  {{2, {{4, 5}}}, false}, {{2, {{5, 4}}}, false},
        {{2, {{2, 2}}}, false}, {{3, {{3, 3}}}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.above.layer) + ":" + std::to_string(c.above.blocks[0].first) +
                     "," + std::to_string(c.above.blocks[0].second));
        TestLevel level = MakeLevel({{1, {{4, 4}}}, c.above});
        Script script;
        PairBoard board(LayerLinks::Standard(), script.Draw());
        ASSERT_EQ(board.Build(1, level.data, level.Layouts()), "");
        EXPECT_EQ(board.Cell(At(1, 4, 4))->canClick, !c.covers);
        // Nothing lies above the upper cell, so it is pickable in every case. The pointer is used
        // unchecked because the cell keeps its place.
        EXPECT_TRUE(
            board.Cell(At(c.above.layer, c.above.blocks[0].first, c.above.blocks[0].second))
                ->canClick);
    }
}

TEST(PairBoardTest, ACellCoveredOnlyTwoLayersUpIsPickableOnceThatCellClears) {
    // Bottom (4,4) under layer 3 (3,3); two more bottom cells far away.
    TestLevel level = MakeLevel({{1, {{4, 4}, {9, 9}, {9, 1}}}, {3, {{3, 3}}}}, 9, 100);
    Script script{{1, 100, 2, 100}};  // (4,4)=1 (9,9)=1 (9,1)=2 layer 3=2
    PairBoard board(LayerLinks::Standard(), script.Draw());
    RecordingView view;
    board.SetView(&view);
    ASSERT_EQ(board.Build(1, level.data, level.Layouts()), "");
    const CellId low = At(1, 4, 4), high = At(3, 3, 3);
    EXPECT_FALSE(board.Cell(low)->canClick);
    EXPECT_EQ(board.CanSelectCells().size(), 3u);
    board.StartPlay();
    EXPECT_FALSE(view.lit[low]);
    EXPECT_EQ(board.Pick(low), PickResult::Ignored);  // covered

    // Both hold 2, since no deal has moved the built numbers. The pair must include the covering
    // cell, or clearing it would not free the one below.
    ASSERT_EQ(NumberAt(board, high), NumberAt(board, At(1, 9, 1)));
    EXPECT_EQ(board.Pick(high), PickResult::Picked);
    EXPECT_EQ(board.Pick(At(1, 9, 1)), PickResult::Matched);
    board.ClearPair();
    EXPECT_TRUE(board.Cell(low)->canClick);
    EXPECT_TRUE(view.lit[low]);
    // The freed cell joins at the end of the list: low is place 30 and (9,9) is place 80, so the
    // order is not by place.
    EXPECT_EQ(board.CanSelectCells(), (std::vector<CellId>{At(1, 9, 9), low}));
    EXPECT_EQ(board.Pick(low), PickResult::Picked);
}

// A flat level of four cells, started: (1,1) and (1,3) hold 3, (1,5) and (1,7) hold 4.
struct Started {
    // Must stay declared above board, whose initializer calls script.Draw(). Copying a Started
    // would leave the copy's draws tied to the first object's script. The four values build 3, 3,
    // 4, 4; the deal then gets the lowest index each time and keeps that order.
    Script script{{3, 100, 4, 100}};
    TestLevel level = MakeLevel(kFlatFour, 9, 100);
    PairBoard board{LayerLinks::Standard(), script.Draw()};
    // Uses EXPECT because gtest's ASSERT macros return from the function, which does not compile
    // in a constructor or in a function that returns a value, such as ClearFirstPair.
    Started() {
        EXPECT_EQ(board.Build(1, level.data, level.Layouts()), "");
        std::string why;
        EXPECT_TRUE(board.DealUntilPair(why)) << why;
        board.StartPlay();
    }
    void Ticks(int n) {
        for (int i = 0; i < n; ++i) board.ClockTick();
    }
    game::numbers::ClearResult ClearFirstPair() {
        EXPECT_EQ(board.Pick(At(1, 1, 1)), PickResult::Picked);
        EXPECT_EQ(board.Pick(At(1, 1, 3)), PickResult::Matched);
        return board.ClearPair();
    }
};

TEST(PairBoardTest, AClearedPairAddsTwoSecondsUpToSixty) {
    struct Case {
        int ticks;  // 0.2 s each
        float after;
    };
    // The clock starts at 60 s. After 5 ticks 59 + 2 is capped at 60, as is 59.8 + 2 after one
    // tick; after 150 ticks 30 + 2 gives 32.
    for (Case c : {Case{5, 60.0f}, Case{1, 60.0f}, Case{150, 32.0f}}) {
        Started s;
        s.Ticks(c.ticks);
        s.ClearFirstPair();
        EXPECT_NEAR(s.board.Timer(), c.after, 1e-3f) << c.ticks;
    }
}

TEST(PairBoardTest, TheClockRunsOutOnceAndThenNothingElseEndsTheLevel) {
    Started s;
    ASSERT_EQ(s.board.Pick(At(1, 1, 1)), PickResult::Picked);
    ASSERT_EQ(s.board.Pick(At(1, 1, 3)), PickResult::Matched);  // the pair is vanishing
    int losses = 0;
    // 400 ticks are 80 s, well past the 60 s on the clock, and the held pair does not stop it.
    // Summing the losses proves that Lost is returned by a single tick, while GetOutcome keeps
    // reporting it.
    for (int i = 0; i < 400; ++i) losses += s.board.ClockTick() == Outcome::Lost ? 1 : 0;
    EXPECT_EQ(losses, 1);
    EXPECT_EQ(s.board.GetOutcome(), Outcome::Lost);
    EXPECT_FALSE(s.board.ClockRunning());
    const auto late = s.board.ClearPair();  // the vanishing pair lands after the loss
    EXPECT_FALSE(late.cleared);
    EXPECT_EQ(late.outcome, Outcome::None);
    EXPECT_EQ(s.board.CellCount(), 4);  // a lost level stays as it was
    EXPECT_EQ(s.board.Pick(At(1, 1, 5)), PickResult::Ignored);
    EXPECT_FALSE(s.board.CanUseProp());
}

TEST(PairBoardTest, TheLastPairWinsWithStarsFromTheClockAndStopsIt) {
    struct Case {
        int ticks;
        int stars;  // time left after the last pair: 60 s, 32 s, 18 s
    };
    // The first pair leaves the clock at its cap of 60. After 150 ticks 30 s are left and the last
    // pair adds 2, giving 32; after 220 ticks 16 + 2 gives 18. The stars are thus judged after the
    // bonus.
    for (Case c : {Case{0, 3}, Case{150, 2}, Case{220, 1}}) {
        Started s;
        EXPECT_EQ(s.ClearFirstPair().outcome, Outcome::None);
        s.Ticks(c.ticks);
        ASSERT_EQ(s.board.Pick(At(1, 1, 5)), PickResult::Picked);
        ASSERT_EQ(s.board.Pick(At(1, 1, 7)), PickResult::Matched);
        EXPECT_EQ(s.board.ClearPair().outcome, Outcome::Won);
        EXPECT_EQ(s.board.Stars(), c.stars) << c.ticks;
        EXPECT_FALSE(s.board.ClockRunning());
        for (int i = 0; i < 400; ++i) EXPECT_EQ(s.board.ClockTick(), Outcome::None);
        EXPECT_EQ(s.board.GetOutcome(), Outcome::Won);
    }
}

// The numbers are 6, 6, 7, 7 in block order. Once the sixes are gone the two sevens would match,
// but one covers the other, so a single pickable cell is left and the level is lost.
TEST(PairBoardTest, FewerThanTwoPickableCellsAfterAPairLosesAndStopsTheClock) {
    // (1,1) and (1,8) pair up; the bottom (5,5) lies under layer 2's (5,5).
    TestLevel level = MakeLevel({{1, {{1, 1}, {1, 8}, {5, 5}}}, {2, {{5, 5}}}}, 9, 100);
    Script script{{6, 1, 7, 1}};
    PairBoard board(LayerLinks::Standard(), script.Draw());
    ASSERT_EQ(board.Build(1, level.data, level.Layouts()), "");
    std::string why;
    ASSERT_TRUE(board.DealUntilPair(why)) << why;
    board.StartPlay();
    ASSERT_EQ(board.Pick(At(1, 1, 1)), PickResult::Picked);
    ASSERT_EQ(board.Pick(At(1, 1, 8)), PickResult::Matched);
    EXPECT_EQ(board.ClearPair().outcome, Outcome::Lost);
    EXPECT_FALSE(board.ClockRunning());
    // The loss was already handed out by ClearPair, so the stopped clock must not report a second
    // one, even after 80 s of ticks.
    for (int i = 0; i < 400; ++i) EXPECT_EQ(board.ClockTick(), Outcome::None);
}

TEST(PairBoardTest, DealingAgainEndsAsALossWhenNoPairCanBePicked) {
    struct Case {
        const char* name;
        std::vector<Layout> layouts;
        int deals;  // deals made before giving up
    };
    const Case cases[] = {
        // One bottom cell under one cell of the next layer: one pickable cell.
        {"one pickable", {{1, {{5, 5}}}, {2, {{5, 5}}}}, 0},
        // Pickable (1,1) and the upper cell always get 1 and 8 (the deal takes the first
        // number left each time): never a pair.
        {"never a pair", {{1, {{1, 1}, {5, 5}}}, {1, {{5, 6}}}, {2, {{5, 5}}}}, 50},
    };
    // In the second case the script builds 1, 9, 2, 8. The upper (5,5) covers the bottom (5,5) and
    // (5,6), leaving (1,1) with 1 and the upper cell with 8, which are neither equal nor ten.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Script script{{1, 100, 2, 100}};
        TestLevel level = MakeLevel(c.layouts, 9, 0);
        PairBoard board(LayerLinks::Standard(), script.Draw());
        ASSERT_EQ(board.Build(1, level.data, level.Layouts()), "");
        // Taken after Build so that only the deal's draws are counted. A deal draws once per cell:
        // 50 deals of 4 cells make 200 draws, and with one pickable cell none are made.
        const int built = script.calls;
        std::string why;
        EXPECT_FALSE(board.DealUntilPair(why));
        EXPECT_FALSE(why.empty());
        EXPECT_EQ(board.GetOutcome(), Outcome::Lost);
        EXPECT_EQ(script.calls - built, c.deals * board.CellCount());
        // Starting play after the loss must not set the clock going or open the board to picks.
        board.StartPlay();
        EXPECT_FALSE(board.ClockRunning());
        EXPECT_EQ(board.Pick(At(1, 1, 1)), PickResult::Ignored);
    }
}

TEST(PairBoardTest, TheShuffleDealsTheSameNumbersAndHoldsPicksUntilReset) {
    Started s;
    ASSERT_EQ(s.board.Pick(At(1, 1, 5)), PickResult::Picked);
    std::vector<int> before = Numbers(s.board);
    ASSERT_TRUE(s.board.Shuffle());
    EXPECT_TRUE(s.board.SelectedCells().empty());
    EXPECT_FALSE(s.board.Cell(At(1, 1, 5))->isUp);
    std::vector<int> after = Numbers(s.board);
    // Sorted because a shuffle may move numbers between cells; only the set of numbers, repeats
    // included, has to stay the same.
    std::sort(before.begin(), before.end());
    std::sort(after.begin(), after.end());
    EXPECT_EQ(before, after);
    EXPECT_EQ(s.board.Pick(At(1, 1, 1)), PickResult::Ignored);
    // The shuffle holds the board itself, so neither a pick nor another shuffle gets through until
    // ResetState.
    EXPECT_FALSE(s.board.Shuffle());
    EXPECT_TRUE(s.board.ResetState());
    EXPECT_EQ(s.board.Pick(At(1, 1, 1)), PickResult::Picked);
}

TEST(PairBoardTest, LevelsAndStacksThatCannotBePlayedAreRefusedWithTheirReason) {
    struct Case {
        const char* name;
        std::vector<Layout> layouts;
        int cellCount;  // -1: the blocks' count
        int stackSize;  // layers in the board
        const char* reason;
    };
    // Each row is refused for the reason named. "place twice" sets CellCount to 3, its distinct
    // places; that is odd as well, yet the reason expected is the shared place.
    const Case cases[] = {
        {"odd", {{1, {{1, 1}, {1, 2}, {1, 3}}}}, -1, 9, "is odd"},
        {"more than blocks", {{1, {{1, 1}, {1, 2}}}}, 4, 9, "differs from the 2 cells"},
        {"place twice", {{1, {{1, 1}, {1, 2}}}, {1, {{1, 2}, {1, 3}}}}, 3, 9, "both fill (1,2)"},
        {"no blocks", {{1, {}}}, -1, 9, "has no blocks"},
        {"above the board", {{1, {{1, 1}}}, {4, {{1, 1}}}}, -1, 3, "the board has 3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestLevel level = MakeLevel(c.layouts);
        if (c.cellCount >= 0) level.data.CellCount = c.cellCount;
        Script script;
        PairBoard board(LayerLinks::Standard(c.stackSize), script.Draw());
        const std::string why = board.Build(1, level.data, level.Layouts());
        EXPECT_NE(why.find(c.reason), std::string::npos) << why;
        // A refused level leaves no cells on the board.
        EXPECT_EQ(board.CellCount(), 0);
    }
    TestLevel level = MakeLevel({{1, {{1, 1}, {1, 2}}}});
    // One null for the level's one floor key stands for a layout that the table does not hold.
    std::vector<const FloorData*> missing = {nullptr};
    Script script;
    PairBoard board(LayerLinks::Standard(), script.Draw());
    EXPECT_NE(board.Build(1, level.data, missing).find("has no \"Floor\" row"), std::string::npos);

    // A changed copy of the links, used with a level that is otherwise playable, so the refusal
    // can only come from the stack. It is Build that returns the reason, which names the layer by
    // the index used here.
    auto links = LayerLinks::Standard();
    links[3].above = 9;
    PairBoard broken(links, script.Draw());
    EXPECT_NE(broken.Build(1, level.data, level.Layouts()).find("layer 3"), std::string::npos);
}

}  // namespace

namespace {

// Every packaged level builds on the standard stack and deals a pickable pair.
TEST(PairBoardTest, EveryPackagedLevelBuildsAndDealsAPair) {
    std::ifstream file(std::string(TILESTACK_SOURCE_DIR) + "/assets/Levels.json");
    std::stringstream text;
    text << file.rdbuf();
    auto table = kitbase::json::JToken::Parse(text.str());
    ASSERT_TRUE(table.has_value());
    game::LevelLoader loader;
    game::TableFaults faults("Levels");
    ASSERT_TRUE(loader.Parse(*table, faults));
    // A constant seed gives the generator the same sequence on every run, so a failing level can
    // be reproduced.
    std::mt19937_64 random(7);
    for (const auto& [number, data] : loader.LevelDatas) {
        SCOPED_TRACE("level " + std::to_string(number));
        EXPECT_EQ(data.refusal, "");
        std::vector<const FloorData*> layouts;
        // The pointers lead into the loader's own table, so the loader has to outlive them. A key
        // without a row makes at() throw, which gtest reports as a failure.
        for (int key : data.LevelFloors) layouts.push_back(&loader.FloorBlocks.at(key));
        PairBoard board(LayerLinks::Standard(), PairBoard::DrawFrom(random));
        // Stops the whole test at the first level that does not build, since the checks below need
        // a board; the EXPECT checks let the loop go on to the next level.
        ASSERT_EQ(board.Build(number, data, layouts), "");
        EXPECT_EQ(board.CellCount(), data.CellCount);
        std::string why;
        EXPECT_TRUE(board.DealUntilPair(why)) << why;
    }
}

}  // namespace
