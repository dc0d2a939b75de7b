/*
 * Checks which tiles the hint, SearchThree4Eliminate, takes for different tray contents, and when
 * it answers false. Each test paints a started level so that the possible matches are known, fills
 * the tray by tapping, and then asks for the hint. Results are often read before Settle, because a
 * finished triple leaves the tray once its tweens have ended.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "tests/game/puzzle/PuzzleFixture.h"

namespace {

using game::SquareCell;

// Boards with pictures painted by hand: the named cells get pictures 0, 1, 2 ... and every
// other tile a picture of its own, so only the painted ones can match.
class HintTest : public puzzle_test::PuzzleFixture {
  protected:
    // The level must be started first, since Repaint works on dealt tiles. Fillers begin at index
    // 10, clear of the painted indices 0 to 7, and level 1's 27 tiles need at most 27 of them, so
    // they end by index 36 of the 40 pictures.
    void Paint(int level, const std::map<std::tuple<int, int, int>, int>& painted) {
        ASSERT_TRUE(StartLevel(level));
        for (int i = 0; i < 40; ++i)
            pictures_.push_back(std::make_shared<const game::TilePicture>(
                game::TilePicture{"test", "t" + std::to_string(i), i}));
        int filler = 10;
        for (const auto& [key, ref] : Data()->Cells().Entries()) {
            auto it = painted.find({key.one, key.two, key.three});
            Repaint(ref.Get(),
                    pictures_[static_cast<size_t>(it == painted.end() ? filler++ : it->second)]);
        }
    }
    // A tile in the tray stays in the cell map with its node switched off; a tile flying back
    // counts as not taken.
    bool Taken(int x, int y, int layer) { return !Cell(x, y, layer)->node()->ActiveSelf(); }
    int TrayPicture(int slot) {
        SquareCell* c = SlotCell(slot);
        return c ? c->GetSprite()->index : -1;
    }
    std::vector<game::Picture> pictures_;
};

// Level 1 is flat (all lit). In level 2, layer 2 holds (3,3), (3,4), (4,3); of layer 1's
// 3 x 3 block only (5,5) is lit, and (3,3) is covered by layer 2's (3,3) alone.

TEST_F(HintTest, EmptyTrayTakesALitTripleInReverseListOrder) {
    Paint(1, {{{1, 0, 1}, 0}, {{4, 1, 1}, 0}, {{7, 2, 1}, 0}});
    ASSERT_TRUE(Data()->SearchThree4Eliminate());
    // Listed as (1,0), (7,2), (4,1): each joins right after the first of its picture.
    EXPECT_EQ(SlotCell(0)->x, 4);
    EXPECT_EQ(SlotCell(1)->x, 7);
    EXPECT_EQ(SlotCell(2)->x, 1);
    // The slots are read before this call: once the triple has landed it vanishes, and 27 tiles
    // become 24.
    Settle();
    EXPECT_EQ(Data()->Puzzle().SquareLeft(), 24);
}

// Just these three tiles share picture 0, and the third lies under (3,3) of layer 2. The lit pair
// alone cannot make a triple, so the hint has to reach for the covered tile.
TEST_F(HintTest, EmptyTrayTopsALitPairUpWithAGreyTile) {
    Paint(2, {{{3, 3, 2}, 0}, {{5, 5, 1}, 0}, {{3, 3, 1}, 0}});
    ASSERT_FALSE(Cell(3, 3, 1)->IsLit());
    ASSERT_TRUE(Data()->SearchThree4Eliminate());
    EXPECT_TRUE(Taken(3, 3, 2));
    EXPECT_TRUE(Taken(5, 5, 1));
    EXPECT_TRUE(Taken(3, 3, 1));
}

TEST_F(HintTest, TwoEqualTilesAtTheRightTakeOneMorePreferringALitOne) {
    // With two tiles tapped, both a lit and a grey partner remain. (3,4) of layer 1 is still grey
    // after (3,4) of layer 2 has gone, because (3,3) of layer 2 covers it too.
    Paint(2, {{{3, 4, 2}, 0}, {{4, 3, 2}, 0}, {{3, 3, 2}, 0}, {{3, 4, 1}, 0}});
    ASSERT_TRUE(Cell(3, 4, 2)->OnPointClick());
    ASSERT_TRUE(Cell(4, 3, 2)->OnPointClick());
    ASSERT_TRUE(Data()->SearchThree4Eliminate());
    EXPECT_TRUE(Taken(3, 3, 2));
    EXPECT_FALSE(Taken(3, 4, 1));
    EXPECT_EQ(Data()->Puzzle().Occupation(), 3);
}

TEST_F(HintTest, OneTileWithRoomTakesTwoOfItsPicture) {
    Paint(1, {{{0, 0, 1}, 0}, {{5, 0, 1}, 1}, {{6, 0, 1}, 1}, {{8, 2, 1}, 1}});
    ASSERT_TRUE(Cell(8, 2, 1)->OnPointClick());  // B in the tray
    ASSERT_TRUE(Data()->SearchThree4Eliminate());
    EXPECT_TRUE(Taken(5, 0, 1));
    EXPECT_TRUE(Taken(6, 0, 1));
    EXPECT_FALSE(Taken(0, 0, 1));
}

// The tray holds 2, 2, 3, 4, 5, 6, leaving one free slot of seven. The last tile would need two
// partners, so the hint completes the pair of 2s, and the new tile joins them in slot 2.
TEST_F(HintTest, AlmostFullTrayLooksForAPairFurtherLeft) {
    Paint(1, {{{0, 0, 1}, 2},
              {{1, 0, 1}, 2},
              {{2, 0, 1}, 3},
              {{3, 0, 1}, 4},
              {{4, 0, 1}, 5},
              {{5, 0, 1}, 6},
              {{8, 2, 1}, 2}});
    for (int x = 0; x < 6; ++x) ASSERT_TRUE(Cell(x, 0, 1)->OnPointClick());
    ASSERT_EQ(Data()->Puzzle().Occupation(), 6);
    ASSERT_TRUE(Data()->SearchThree4Eliminate());
    EXPECT_TRUE(Taken(8, 2, 1));
    EXPECT_EQ(TrayPicture(2), 2);
}

struct NoMove {
    const char* name;
    std::vector<int> trayPictures;  // tapped in this order (pictures 0.. are distinct)
};

TEST_F(HintTest, NoMoveAnswersFalseAndTakesNothing) {
    const NoMove cases[] = {
        {"almost full without a pair", {0, 1, 2, 3, 4, 5}},
        {"full", {0, 1, 2, 3, 4, 5, 6}},
        {"the last tile has no partner left", {7}},
    };
    for (const NoMove& c : cases) {
        std::map<std::tuple<int, int, int>, int> painted;
        for (size_t i = 0; i < c.trayPictures.size(); ++i)
            painted[{static_cast<int>(i), 0, 1}] = c.trayPictures[i];
        // Paint appends 40 pictures on each call, so clearing keeps index i pointing into the
        // batch made for this case.
        pictures_.clear();
        Paint(1, painted);
        for (size_t i = 0; i < c.trayPictures.size(); ++i)
            ASSERT_TRUE(Cell(static_cast<int>(i), 0, 1)->OnPointClick()) << c.name;
        const int before = Data()->Puzzle().Occupation();
        EXPECT_FALSE(Data()->SearchThree4Eliminate()) << c.name;
        EXPECT_EQ(Data()->Puzzle().Occupation(), before) << c.name;
    }
}

// The same painting gives a full lit triple in the empty-tray test, so the refusal here comes from
// the hold alone.
TEST_F(HintTest, WhileTheGameWaitsToStartTheHintSpendsNothing) {
    Paint(1, {{{1, 0, 1}, 0}, {{4, 1, 1}, 0}, {{7, 2, 1}, 0}});
    Data()->HoldGame(game::GateReason::Starting);
    EXPECT_FALSE(Data()->SearchThree4Eliminate());
    EXPECT_FALSE(Taken(1, 0, 1));
    EXPECT_EQ(Data()->Puzzle().Occupation(), 0);
}

TEST_F(HintTest, ATileFlyingBackIsNotOffered) {
    Paint(1, {{{0, 0, 1}, 0}, {{1, 0, 1}, 0}, {{2, 0, 1}, 0}});
    ASSERT_TRUE(Cell(0, 0, 1)->OnPointClick());
    ASSERT_TRUE(Cell(1, 0, 1)->OnPointClick());
    // There is no Settle after this, so (1,0) is still in flight when the hint looks. That leaves
    // (2,0) as the one partner it can take, and it still answers true.
    ASSERT_TRUE(Tray()->Revoke());  // (1,0) flies back
    ASSERT_TRUE(Data()->SearchThree4Eliminate());
    EXPECT_TRUE(Taken(2, 0, 1));
    EXPECT_FALSE(Taken(1, 0, 1));
    EXPECT_TRUE(Cell(1, 0, 1)->IsReturning());
}

TEST_F(HintTest, AGreyTileTakenByTheHintComesBackLitOnceItsCovererIsGone) {
    // B: the lit (5,5) and the grey (3,3) of layer 1; Y: all of layer 2, over (3,3).
    Paint(2, {{{5, 5, 1}, 1}, {{3, 3, 1}, 1}, {{3, 3, 2}, 2}, {{3, 4, 2}, 2}, {{4, 3, 2}, 2}});
    ASSERT_TRUE(Cell(5, 5, 1)->OnPointClick());
    ASSERT_TRUE(Data()->SearchThree4Eliminate());  // takes the grey B
    ASSERT_TRUE(Taken(3, 3, 1));
    for (auto [x, y] : {std::pair{3, 3}, {3, 4}, {4, 3}})
        ASSERT_TRUE(Cell(x, y, 2)->OnPointClick());
    Settle();
    // The count runs 1 tapped + 1 from the hint + 3 Y tiles - 3 vanished = 2.
    ASSERT_EQ(Data()->Puzzle().Occupation(), 2);  // the Y triple vanished
    // The hint's tile is the one taken back. It was grey when it left, so its light must be worked
    // out anew from the tiles that cover it now.
    ASSERT_TRUE(Tray()->Revoke());
    Settle();
    SquareCell* back = Cell(3, 3, 1);
    EXPECT_TRUE(back->node()->ActiveSelf());
    EXPECT_TRUE(back->IsLit());
    EXPECT_TRUE(back->IsRaycastOn());
}

}  // namespace
