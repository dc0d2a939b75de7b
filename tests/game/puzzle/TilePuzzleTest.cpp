// The puzzle model alone: no scene, no tweens, no frames. The caller lands each flight.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/puzzle/TilePuzzle.h"
#include "tests/game/puzzle/TilePuzzleProbe.h"

namespace {

using game::PuzzleOutcome;
using game::TilePuzzle;
using Kind = PuzzleOutcome::Kind;

// Each picture's index equals its place in the list, which lets TrayPictures report plain numbers
// that match the argument of Tap.
std::vector<game::Picture> Pictures(int n) {
    std::vector<game::Picture> out;
    for (int i = 0; i < n; ++i)
        out.push_back(std::make_shared<const game::TilePicture>(
            game::TilePicture{"test", "p" + std::to_string(i), i}));
    return out;
}

// Level 1: 27 flat tiles, row y = 0..2 of layer 1. Level 2: a 2 x 2 block on layer 1 under one
// layer-2 tile at (0, 0), plus 5 more flat tiles (9 tiles).
std::vector<std::shared_ptr<game::Level>> Table() {
    auto flat = std::make_shared<game::Floor>(1, 1, 27);
    // Walks row by row, but the deal numbers tiles with x outer and y inner, so this i is not the
    // tile's number: i = 1 sets (1, 0), while tile 1 is (0, 1).
    for (int i = 0; i < 27; ++i) flat->SetCellStatus(i % 9, i / 9, true);
    auto low = std::make_shared<game::Floor>(2, 1, 8);
    // The first four places lie under the layer-2 tile; the four at y = 5 lie clear of it and
    // start lit.
    for (auto [x, y] : {std::pair{0, 0}, {0, 1}, {1, 0}, {1, 1}, {5, 5}, {6, 5}, {7, 5}, {8, 5}})
        low->SetCellStatus(x, y, true);
    auto high = std::make_shared<game::Floor>(3, 2, 1);
    high->SetCellStatus(0, 0, true);
    return {std::make_shared<game::Level>(1, 1, 27, std::vector{flat}, 9),
            std::make_shared<game::Level>(2, 2, 9, std::vector{low, high}, 3)};
}

// Plays the part of the scene: Tap remembers each accepted flight and LandAll reports the
// landings, so a test decides what happens between the two. Neither the flights nor the recorded
// events are cleared by Start, so counts run over a whole test and flights can outlive their game.
class TilePuzzleTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The setting outlasts the test object, so TearDown has to switch it back.
        engine::Log::SetQuiet(true);
        engine::Random::Seed(3);
        puzzle.Events().Subscribe([this](const PuzzleOutcome& o) { seen.push_back(o); });
    }
    void TearDown() override { engine::Log::SetQuiet(false); }

    void Start(int level) {
        // Hands over a copy, so the fixture's own list keeps the order that Tap and the index
        // checks rely on.
        std::vector<game::Picture> set = pictures;
        ASSERT_TRUE(puzzle.Start(table, level, set, {}));
        // Taps are refused and the clock stands still while a gate reason is held, so the game is
        // opened here.
        puzzle.Release(game::GateReason::Starting);
    }
    // Flat level 1: tile i shows picture p, then is tapped; answers the tap.
    TilePuzzle::TapResult Tap(int tile, int p) {
        // Painted before the tap, because the slot is chosen by picture at the moment of the tap.
        puzzle.SetPicture(tile, pictures[static_cast<size_t>(p)]);
        const auto r = puzzle.Tap(tile);
        // The number n ties a landing to its tap; Land needs both the tile and this number.
        if (r.accepted) flying.push_back({tile, r.n});
        return r;
    }
    void LandAll() {
        // Moves the list out first, so a second call reports no flight twice. Landings go in tap
        // order and carry the current game's id.
        auto now = std::move(flying);
        flying.clear();
        for (auto [tile, n] : now) puzzle.Land(puzzle.GameId(), tile, n);
    }
    // One entry per open slot, with -1 for an empty one, so the length of the result grows with
    // the extra slot.
    std::vector<int> TrayPictures() {
        std::vector<int> out;
        for (int i = 0; i < puzzle.TrayLength(); ++i) {
            const int t = puzzle.SlotTile(i);
            out.push_back(t < 0 ? -1 : puzzle.TileOf(t).picture->index);
        }
        return out;
    }
    int Count(Kind kind) const {
        int n = 0;
        for (const auto& o : seen) n += o.kind == kind;
        return n;
    }

    std::vector<std::shared_ptr<game::Level>> table = Table();
    std::vector<game::Picture> pictures = Pictures(12);
    TilePuzzle puzzle;
    std::vector<PuzzleOutcome> seen;
    std::vector<std::pair<int, int>> flying;
};

// Layer 1 takes numbers 0 to 7 and the single cover becomes tile 8. Within the layer, (0, 0), (0,
// 1), (1, 0), (1, 1) are tiles 0 to 3, the ones that start grey.
TEST_F(TilePuzzleTest, TheDealLaysOneTilePerPlaceInLayerOrderLitWhereUncovered) {
    Start(2);
    const auto& tiles = puzzle.Tiles();
    ASSERT_EQ(tiles.size(), 9u);
    EXPECT_EQ(tiles[0].layer, 1);
    EXPECT_EQ(tiles[8].layer, 2);
    EXPECT_EQ(puzzle.TileAt(0, 1, 1), 1);  // x outer, y inner
    EXPECT_EQ(puzzle.TileAt(1, 0, 1), 2);
    EXPECT_EQ(puzzle.TileAt(4, 4, 1), -1);
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(tiles[static_cast<size_t>(i)].lit) << i;
    for (int i = 4; i < 9; ++i) EXPECT_TRUE(tiles[static_cast<size_t>(i)].lit) << i;
    EXPECT_EQ(puzzle.SquareLeft(), 9);
    EXPECT_EQ(puzzle.TrayLength(), TilePuzzle::kTrayLength);
    int dealt = 0;
    for (const auto& a : puzzle.Allocations()) dealt += a.count;
    EXPECT_EQ(dealt, 9);
}

TEST_F(TilePuzzleTest, TakingTheCoverLightsTheTilesBelowAndItsReturnGreysThem) {
    Start(2);
    ASSERT_FALSE(puzzle.CanTap(puzzle.TileAt(0, 0, 1)) && puzzle.TileOf(0).lit);
    const auto r = puzzle.Tap(8);
    ASSERT_TRUE(r.accepted);
    EXPECT_EQ(r.recoloured.size(), 4u);
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(puzzle.TileOf(i).lit) << i;
    // Undone before the tile has landed, so its inward flight is still open and its late landing
    // can be tried below.
    const auto back = puzzle.Revoke();
    ASSERT_TRUE(back.ok);
    EXPECT_EQ(back.tile, 8);
    EXPECT_EQ(puzzle.TileOf(8).place, TilePuzzle::Place::Returning);
    EXPECT_FALSE(puzzle.CanTap(8));                      // on its way back
    EXPECT_FALSE(puzzle.Land(puzzle.GameId(), 8, r.n).inTray);  // its landing decides nothing
    EXPECT_TRUE(puzzle.TakeBack(puzzle.GameId() + 1, 8).empty());  // another game's arrival
    const auto greyed = puzzle.TakeBack(puzzle.GameId(), 8);
    // The returned tile comes first, followed by the four it covers again.
    ASSERT_EQ(greyed.size(), 5u);
    EXPECT_EQ(greyed[0], 8);
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(puzzle.TileOf(i).lit) << i;
    EXPECT_TRUE(puzzle.CanTap(8));
}

// Traced for "A A B + A": the tray holds 0, 0, 1; the new 0 takes slot 2 and pushes the 1 to slot
// 3; its landing clears slots 0 to 2 and the 1 slides to slot 0.
TEST_F(TilePuzzleTest, ATileGoesRightOfItsPictureAndATripleClearsWhenItsLastTileLands) {
    struct Case {
        const char* name;
        std::vector<int> before;  // tapped and landed first
        int next;
        std::vector<int> placed;  // at once, before the landing
        std::vector<int> landed;
    } cases[] = {
        {"A B + A", {0, 1}, 0, {0, 0, 1}, {0, 0, 1}},
        {"A A B + A", {0, 0, 1}, 0, {0, 0, 0, 1}, {1}},
        {"A B + C", {0, 1}, 2, {0, 1, 2}, {0, 1, 2}},
    };
    for (const Case& c : cases) {
        Start(1);
        int tile = 0;
        for (int p : c.before) Tap(tile++, p);
        LandAll();
        Tap(tile, c.next);
        auto expect = [](std::vector<int> v) {
            // Pads with -1 up to the tray's length, so the empty slots are compared too.
            v.resize(TilePuzzle::kTrayLength, -1);
            return v;
        };
        EXPECT_EQ(TrayPictures(), expect(c.placed)) << c.name;
        LandAll();
        EXPECT_EQ(TrayPictures(), expect(c.landed)) << c.name;
        EXPECT_EQ(puzzle.Occupation(), static_cast<int>(c.landed.size())) << c.name;
    }
}

TEST_F(TilePuzzleTest, AFullTrayFailsOnceForTheReviveAndThenLoses) {
    Start(1);
    // Seven different pictures leave no triple to clear. The tray is full at the last tap, but the
    // failure waits for the landings, and all seven of them raise it just once.
    for (int i = 0; i < 7; ++i) Tap(i, i);
    EXPECT_FALSE(puzzle.CanReceive());
    EXPECT_FALSE(puzzle.Tap(7).accepted);
    LandAll();
    EXPECT_EQ(Count(Kind::Failed), 1);
    EXPECT_EQ(seen.back().failTimes, 1);
    for (int i = 0; i < 3; ++i) {
        const auto back = puzzle.RevokeLast();
        ASSERT_TRUE(back.ok);
        EXPECT_EQ(back.slot, 6 - i);  // right-most first, no gap to close
        EXPECT_TRUE(back.closes.empty());
        puzzle.TakeBack(puzzle.GameId(), back.tile);
    }
    // Four tiles remain after the revive, so three more new pictures fill the tray again. Tile 7
    // was refused earlier and is still on the board.
    for (int i = 7; i < 10; ++i) Tap(i, i);
    LandAll();
    EXPECT_EQ(Count(Kind::Failed), 2);
    EXPECT_EQ(seen.back().failTimes, 2);
    EXPECT_EQ(puzzle.FailTimes(), 2);
}

TEST_F(TilePuzzleTest, TheExtraSlotMakesRoomForAnEighthTile) {
    Start(1);
    puzzle.OpenExtraSlot();
    for (int i = 0; i < 7; ++i) Tap(i, i);
    LandAll();
    EXPECT_EQ(Count(Kind::Failed), 0);
    Tap(7, 7);
    // The same landing that would have failed seven slots is harmless with eight; only the eighth
    // distinct picture fills the tray.
    LandAll();
    EXPECT_EQ(Count(Kind::Failed), 1);
}

TEST_F(TilePuzzleTest, TheWinIsDecidedAtTheLastTriplesLandingWithTheStarsAndHoldsTheGame) {
    Start(1);
    puzzle.SetStarSource([] { return 2; });
    // Makes the next triple the last one without playing the other 24 tiles.
    game::TilePuzzleProbe::SetSquareLeft(puzzle, 3);
    for (int i = 0; i < 3; ++i) Tap(i, 0);
    EXPECT_EQ(Count(Kind::TileTapped), 3);
    LandAll();
    ASSERT_EQ(Count(Kind::Won), 1);
    EXPECT_EQ(Count(Kind::Triple), 1);
    EXPECT_EQ(seen.back().stars, 2);
    EXPECT_EQ(seen.back().level, 1);
    EXPECT_FALSE(puzzle.IsGameStart());
    // Tile 3 still lies on the board; it is refused because the win has stopped the game.
    EXPECT_FALSE(puzzle.CanTap(3));
}

TEST_F(TilePuzzleTest, UndoTakesTheTilePlacedLastAndClosesTheGap) {
    Start(1);
    Tap(0, 0);
    Tap(1, 1);
    // Slots now hold tiles 0, 2, 1. Undo follows the order of placing, not of slots, so it takes
    // tile 2 from the middle and tile 1 moves from slot 2 back to 1.
    Tap(2, 0);  // slot 1, B shifted to slot 2
    const auto back = puzzle.Revoke();
    ASSERT_TRUE(back.ok);
    EXPECT_EQ(back.tile, 2);
    EXPECT_EQ(back.slot, 1);
    ASSERT_EQ(back.closes.size(), 1u);
    EXPECT_EQ(back.closes[0].from, 2);
    EXPECT_EQ(back.closes[0].to, 1);
    EXPECT_EQ(puzzle.Occupation(), 2);
    EXPECT_EQ(puzzle.SquareLeft(), 27);
    LandAll();  // the taken-back tile's landing changes nothing
    EXPECT_EQ(puzzle.Occupation(), 2);
    EXPECT_EQ(puzzle.Revoke().tile, 1);
    EXPECT_EQ(puzzle.Revoke().tile, 0);
    EXPECT_FALSE(puzzle.Revoke().ok);
}

TEST_F(TilePuzzleTest, TheGateHoldsTapsAndTheClock) {
    Start(1);
    puzzle.Hold(game::GateReason::Dialog);
    EXPECT_FALSE(puzzle.Tap(0).accepted);
    // A held clock must lose nothing: time stays at its starting 100, and the same tick after the
    // release brings it to 98.
    puzzle.Tick(2.0f);
    EXPECT_FLOAT_EQ(puzzle.Time(), 100.0f);
    puzzle.Release(game::GateReason::Dialog);
    puzzle.Tick(2.0f);
    EXPECT_FLOAT_EQ(puzzle.Time(), 98.0f);
    EXPECT_FLOAT_EQ(puzzle.Gametime(), 2.0f);
    // Ticking 2 seconds with 1 left runs past the end, where the share of time must stop at zero
    // and not turn negative.
    game::TilePuzzleProbe::SetTime(puzzle, 1.0f);
    puzzle.Tick(2.0f);
    EXPECT_FLOAT_EQ(puzzle.GetTimePer(), 0.0f);
}

TEST_F(TilePuzzleTest, TheHintTakesALitTripleAndOnTheBotsWayWinsALevel) {
    Start(1);
    // Tiles 0 to 2 show picture 0, tiles 3 to 5 picture 1 and so on, which makes the expected hint
    // predictable.
    for (int i = 0; i < 27; ++i) puzzle.SetPicture(i, pictures[static_cast<size_t>(i / 3)]);
    // Listed 0, 2, 1 (each joins right after the first of its picture), taken in reverse.
    EXPECT_EQ(puzzle.HintTaps(), (std::vector<int>{1, 2, 0}));
    // Hints and landings alone clear the flat level.
    for (int move = 0; move < 40 && Count(Kind::Won) == 0; ++move) {
        // The list is fetched once per move, before its taps change the tray. Nine triples clear
        // the 27 tiles, so 40 moves are ample and only stop a game that gets stuck.
        for (int tile : puzzle.HintTaps()) {
            const auto r = puzzle.Tap(tile);
            if (r.accepted) flying.push_back({tile, r.n});
        }
        LandAll();
    }
    EXPECT_EQ(Count(Kind::Won), 1);
    EXPECT_EQ(puzzle.SquareLeft(), 0);
}

TEST_F(TilePuzzleTest, ANewGameForgetsTheLastOnesFlights) {
    Start(1);
    Tap(0, 0);
    Tap(1, 0);
    Tap(2, 0);
    // Kept by hand, because LandAll would report these flights under the new game's id.
    const uint64_t old = puzzle.GameId();
    Start(1);
    for (auto [tile, n] : flying) EXPECT_FALSE(puzzle.Land(old, tile, n).inTray);
    EXPECT_EQ(puzzle.SquareLeft(), 27);
    EXPECT_EQ(Count(Kind::Triple), 0);
}

}  // namespace

namespace {

// A subscriber kept from an earlier puzzle never ends one of a later puzzle's subscriptions.
TEST(PuzzleEventsTest, StaleIdsEndNoOtherSubscription) {
    // Ids must differ across separate PuzzleEvents objects. If each object counted from the same
    // start, both first ids would be equal and ending the stale one would silence the live
    // subscriber.
    game::PuzzleEvents old, now;
    const int stale = old.Subscribe([](const PuzzleOutcome&) {});
    int heard = 0;
    const int mine = now.Subscribe([&](const PuzzleOutcome&) { ++heard; });
    EXPECT_NE(stale, mine);
    now.Unsubscribe(stale);
    now.Raise(PuzzleOutcome{});
    EXPECT_EQ(heard, 1);
    now.Unsubscribe(mine);
    now.Raise(PuzzleOutcome{});
    EXPECT_EQ(heard, 1);
}

}  // namespace
