#include <gtest/gtest.h>

#include <vector>

#include "tests/game/puzzle/PuzzleFixture.h"
#include "tests/game/puzzle/TilePuzzleProbe.h"

namespace {

using game::SquareCell;

// Level 1 is flat: every tile is lit. Tests give the tiles the pictures they need.
class TrayTest : public puzzle_test::PuzzleFixture {
  protected:
    void SetUp() override {
        PuzzleFixture::SetUp();
        ASSERT_TRUE(StartLevel(1));
    }
    // The next untouched board tile, showing picture p, tapped.
    SquareCell* Tap(int p) {
        SquareCell* c = Cell(next_ % 9, next_ / 9, 1);
        ++next_;
        Repaint(c, Pic(p));
        taken_.push_back(c);
        EXPECT_TRUE(c->OnPointClick()) << "picture " << p;
        return c;
    }
    void TapAll(std::initializer_list<int> pictures) {
        for (int p : pictures) Tap(p);
    }
    std::vector<int> Expect(std::initializer_list<int> pictures) {
        std::vector<int> v(pictures);
        v.resize(static_cast<size_t>(Data()->Puzzle().TrayLength()), -1);
        return v;
    }

    int next_ = 0;
    std::vector<SquareCell*> taken_;
};

TEST_F(TrayTest, ANewTileGoesRightOfItsPictureAndShiftsTheRest) {
    TapAll({0, 1});
    Settle();
    Tap(0);
    EXPECT_EQ(TrayPictures(), Expect({0, 0, 1}));  // A B + A: at once, before any landing
    EXPECT_EQ(Data()->Puzzle().Occupation(), 3);
    Tap(2);
    EXPECT_EQ(TrayPictures(), Expect({0, 0, 1, 2}));  // a new picture: first empty slot
    Settle();
    EXPECT_EQ(TrayPictures(), Expect({0, 0, 1, 2}));
}

TEST_F(TrayTest, ATripleVanishesWhenItsThirdTileLands) {
    TapAll({0, 0, 1});
    Settle();
    Tap(0);
    EXPECT_EQ(TrayPictures(), Expect({0, 0, 0, 1}));
    Step(0.25f);
    EXPECT_EQ(Data()->Puzzle().SquareLeft(), 27);
    Step(0.1f);
    EXPECT_EQ(Data()->Puzzle().SquareLeft(), 24);
    EXPECT_EQ(Data()->Puzzle().Occupation(), 1);
    EXPECT_EQ(TrayPictures(), Expect({1}));  // B slides to slot 0
    EXPECT_GT(Data()->Puzzle().Time(), 99.0f);
    Settle();
    EXPECT_EQ(SlotCell(0)->node()->Parent(), Tray()->cells[0].Get());
}

TEST_F(TrayTest, SevenDistinctPicturesFailOnceForReviveThenLose) {
    TapAll({0, 1, 2, 3, 4, 5});
    Settle();
    EXPECT_EQ(revives, 0);
    Tap(6);
    EXPECT_FALSE(Tray()->CanReceive());
    EXPECT_FALSE(Cell(8, 2, 1)->OnPointClick());  // a full tray takes nothing
    EXPECT_TRUE(Cell(8, 2, 1)->node()->ActiveSelf());
    Settle();
    EXPECT_EQ(Data()->Puzzle().FailTimes(), 1);
    EXPECT_EQ(revives, 1);
    EXPECT_EQ(losses, 0);

    // The revive: the three right-most tiles go back, right-most first.
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(Tray()->RevokeLast());
    EXPECT_EQ(TrayPictures(), Expect({0, 1, 2, 3}));
    for (int i = 4; i < 7; ++i) {
        EXPECT_TRUE(taken_[static_cast<size_t>(i)]->node()->ActiveSelf());
        EXPECT_TRUE(taken_[static_cast<size_t>(i)]->IsReturning());
    }
    Settle();
    for (int i = 4; i < 7; ++i) {
        SquareCell* back = taken_[static_cast<size_t>(i)];
        EXPECT_FALSE(back->IsReturning());
        EXPECT_TRUE(back->IsLit());
        EXPECT_TRUE(Data()->Puzzle().LevelData()->Levels()[0]->IsHearACell(back->x, back->y));
    }
    EXPECT_EQ(Data()->Puzzle().SquareLeft(), 27);

    TapAll({7, 8});
    Settle();
    Tap(9);
    Settle();
    EXPECT_EQ(Data()->Puzzle().FailTimes(), 2);
    EXPECT_EQ(losses, 1);
}

TEST_F(TrayTest, WithEightSlotsFailureNeedsEight) {
    Data()->Puzzle().OpenExtraSlot();
    TapAll({0, 1, 2, 3, 4, 5, 6});
    Settle();
    EXPECT_EQ(Data()->Puzzle().FailTimes(), 0);
    Tap(7);
    Settle();
    EXPECT_EQ(Data()->Puzzle().FailTimes(), 1);
}

TEST_F(TrayTest, TheExtraSlotOpenedWhileTheSeventhTileFliesPreventsTheFailure) {
    TapAll({0, 1, 2, 3, 4, 5});
    Settle();
    Tap(6);
    Data()->Puzzle().OpenExtraSlot();
    Settle();
    EXPECT_EQ(Data()->Puzzle().FailTimes(), 0);
    EXPECT_TRUE(Tray()->CanReceive());
}

TEST_F(TrayTest, AFullTrayWhoseSeventhTileCompletesATripleDoesNotFail) {
    TapAll({0, 0, 1, 2, 3, 4});
    Settle();
    Tap(0);
    EXPECT_EQ(TrayPictures(), Expect({0, 0, 0, 1, 2, 3, 4}));
    Settle();
    EXPECT_EQ(Data()->Puzzle().FailTimes(), 0);
    EXPECT_EQ(revives, 0);
    EXPECT_EQ(TrayPictures(), Expect({1, 2, 3, 4}));
}

TEST_F(TrayTest, TheLastTripleWinsWhileOtherTilesStayInTheTray) {
    Tap(1);
    Settle();
    game::TilePuzzleProbe::SetSquareLeft(Data()->Puzzle(), 3);
    TapAll({0, 0, 0});
    Settle();
    EXPECT_EQ(Data()->Puzzle().SquareLeft(), 0);
    EXPECT_EQ(wins, (std::vector<int>{0}));
    EXPECT_EQ(TrayPictures(), Expect({1}));
}

// What the board does with a win: the result waits until the last triple has popped.
TEST_F(TrayTest, WorkAfterTheWinningTripleWaitsForItsPop) {
    std::vector<engine::Node*> popping;
    bool shown = false;
    Data()->Puzzle().Events().Subscribe([&](const game::PuzzleOutcome& o) {
        if (o.kind != game::PuzzleOutcome::Kind::Won) return;
        EXPECT_FALSE(Data()->IsGameStart());  // no tap after the decision
        Tray()->AfterPop([&] {
            shown = true;
            for (engine::Node* n : popping) EXPECT_FALSE(n->ActiveSelf());  // back in the pool
        });
    });
    game::TilePuzzleProbe::SetSquareLeft(Data()->Puzzle(), 3);
    TapAll({0, 0, 0});
    for (int i = 0; i < 3; ++i) popping.push_back(SlotCell(i)->node());
    Step(0.35f);
    EXPECT_EQ(wins.size(), 1u);  // decided when the third tile landed
    EXPECT_FALSE(shown);         // its pop still plays
    Step(0.25f);
    EXPECT_TRUE(shown);
    bool now = false;
    Tray()->AfterPop([&] { now = true; });  // nothing popping: at once
    EXPECT_TRUE(now);
}

// A window resize moves the tray while tiles fly and slide: they arrive where the slot is now.
TEST_F(TrayTest, FlightsLandWhereTheirSlotIsWhenTheyArrive) {
    TapAll({0, 1});
    Step(0.1f);
    Tap(0);  // slot 1; the B shifts to slot 2
    Step(0.1f);
    engine::Node* bar = Tray()->node();
    bar->anchoredPosition = {bar->anchoredPosition.x + 150.0f, bar->anchoredPosition.y - 80.0f};
    Settle();
    for (int i = 0; i < 3; ++i) {
        engine::Node* anchor = Tray()->cells[static_cast<size_t>(i)].Get();
        const engine::Vec2 centre = anchor->TransformPoint(anchor->GetRect().Center());
        const engine::Vec2 at = SlotCell(i)->node()->WorldPosition();
        EXPECT_NEAR(at.x, centre.x, 0.5f) << "slot " << i;
        EXPECT_NEAR(at.y, centre.y, 0.5f) << "slot " << i;
    }
}

TEST_F(TrayTest, TwoTapsFiftyMillisecondsApartLandEachCheckOnce) {
    TapAll({0, 1, 1});
    Settle();
    Tap(1);  // flies to slot 3
    Step(0.05f);
    Tap(0);  // goes to slot 1 and shifts the flying tile to slot 4
    EXPECT_EQ(TrayPictures(), Expect({0, 0, 1, 1, 1}));
    Settle();
    // The shifted tile kept its landing check: the three B vanished, once.
    EXPECT_EQ(Data()->Puzzle().SquareLeft(), 24);
    EXPECT_EQ(TrayPictures(), Expect({0, 0}));
    EXPECT_EQ(Data()->Puzzle().Occupation(), 2);
}

TEST_F(TrayTest, UndoSendsTheTilePlacedLastBackToItsOwnCellLastInFirstOut) {
    SquareCell* a = Tap(0);
    SquareCell* b = Tap(1);
    SquareCell* a2 = Tap(0);  // placed last, in slot 1
    Settle();
    EXPECT_EQ(TrayPictures(), Expect({0, 0, 1}));
    ASSERT_TRUE(Tray()->Revoke());
    EXPECT_EQ(TrayPictures(), Expect({0, 1}));  // the gap closed at once
    EXPECT_EQ(Data()->Puzzle().Occupation(), 2);
    EXPECT_TRUE(a2->node()->ActiveSelf());
    EXPECT_TRUE(a2->IsReturning());
    EXPECT_FALSE(a2->OnPointClick());  // cannot be taken while it flies back
    Settle();
    EXPECT_FALSE(a2->IsReturning());
    EXPECT_TRUE(a2->IsLit());
    EXPECT_EQ(a2->GetSprite(), Pic(0));
    EXPECT_TRUE(Data()->Puzzle().LevelData()->Levels()[0]->IsHearACell(a2->x, a2->y));
    EXPECT_EQ(Data()->Puzzle().SquareLeft(), 27);

    ASSERT_TRUE(Tray()->Revoke());
    Settle();
    EXPECT_TRUE(b->node()->ActiveSelf());
    ASSERT_TRUE(Tray()->Revoke());
    Settle();
    EXPECT_TRUE(a->node()->ActiveSelf());
    EXPECT_FALSE(Tray()->Revoke());   // empty tray
    EXPECT_TRUE(a2->OnPointClick());  // back on the board, it can be taken again
}

TEST_F(TrayTest, UndoOfATileStillFlyingInSkipsItsLandingCheck) {
    TapAll({0, 0});
    Settle();
    Tap(0);
    ASSERT_TRUE(Tray()->Revoke());
    Settle();
    EXPECT_EQ(Data()->Puzzle().SquareLeft(), 27);
    EXPECT_EQ(TrayPictures(), Expect({0, 0}));
}

TEST_F(TrayTest, TapsWaitForTheGameToStart) {
    Data()->SetGameStart(false);
    SquareCell* c = Cell(0, 0, 1);
    EXPECT_FALSE(c->OnPointClick());
    EXPECT_TRUE(c->node()->ActiveSelf());
    EXPECT_EQ(Data()->Puzzle().Occupation(), 0);
    Data()->SetGameStart(true);
    EXPECT_TRUE(c->OnPointClick());
    EXPECT_FALSE(c->node()->ActiveSelf());
    EXPECT_EQ(events.back(), "SquareClick");
    // The copy carries the tile's place, so undo finds the tile again.
    EXPECT_EQ(SlotCell(0)->x, c->x);
    EXPECT_EQ(SlotCell(0)->y, c->y);
    EXPECT_EQ(SlotCell(0)->level, 1);
    EXPECT_FALSE(SlotCell(0)->OnPointClick());  // a tray copy is no board tile
}

TEST_F(TrayTest, HoverCopiesOnlyWhileTheGameRunsAndOneAtATime) {
    SquareCell* c = Cell(0, 0, 1);
    c->OnPointEnter();
    ASSERT_TRUE(c->overGO);
    engine::Node* hover = c->overGO.Get();
    EXPECT_EQ(hover->Parent(), board_->showBoard.Get());
    EXPECT_FLOAT_EQ(hover->localScale.x, 1.2f);
    EXPECT_FALSE(hover->GetComponent<SquareCell>()->IsRaycastOn());
    c->OnPointEnter();
    EXPECT_EQ(c->overGO.Get(), hover);
    Data()->SetGameStart(false);
    c->OnPointExit();  // ignored while stopped
    EXPECT_TRUE(c->overGO);
    Data()->SetGameStart(true);
    c->OnPointExit();
    EXPECT_FALSE(c->overGO);
    EXPECT_FALSE(hover->ActiveSelf());  // parked in the tile pool
}

TEST_F(TrayTest, ANewGameStartsWithAnEmptyTray) {
    TapAll({0, 1});
    ASSERT_TRUE(StartLevel(1));
    EXPECT_EQ(TrayPictures(), Expect({}));
    EXPECT_EQ(Data()->Puzzle().Occupation(), 0);
    Settle();  // landings of the old game change nothing
    EXPECT_EQ(Data()->Puzzle().Occupation(), 0);
    next_ = 0;
    Tap(3);
    EXPECT_EQ(TrayPictures(), Expect({3}));
    int k = -1;
    EXPECT_EQ(Tray()->GetLastCell(k), SlotCell(0));
    EXPECT_EQ(k, 0);
}

TEST_F(TrayTest, ANewGameLeavesNoTileOfTheLastOneStanding) {
    SquareCell* hovered = Cell(5, 0, 1);
    hovered->OnPointEnter();
    TapAll({0, 1});
    ASSERT_TRUE(Tray()->Revoke());  // flying back when the new game is dealt
    ASSERT_TRUE(StartLevel(2));
    Settle();
    engine::Node* above = board_->showBoard.Get();
    for (int i = 0; i < above->ChildCount(); ++i)
        EXPECT_FALSE(above->GetChild(i)->ActiveSelf()) << "child " << i;
    int standing = 0;
    for (int layer = 1; layer <= 6; ++layer) {
        engine::Node* l = board_->Layer(layer);
        for (int i = 0; i < l->ChildCount(); ++i) standing += l->GetChild(i)->ActiveSelf();
    }
    EXPECT_EQ(standing, 12);
    for (const auto& anchor : Tray()->cells)
        for (int i = 0; i < anchor->ChildCount(); ++i)
            EXPECT_FALSE(anchor->GetChild(i)->ActiveSelf());
}

TEST_F(TrayTest, ATileStillFlyingBackWhenANewGameIsDealtLeavesTheNewModelAlone) {
    SquareCell* a = Tap(0);  // (0,0) of layer 1; level 2 has no tile there
    ASSERT_TRUE(Tray()->Revoke());
    ASSERT_TRUE(Data()->InitLevelData(2, true));  // a board that keeps its old tiles
    Settle();
    EXPECT_FALSE(Data()->Puzzle().LevelData()->Levels()[0]->IsHearACell(0, 0));
    EXPECT_FALSE(a->node()->ActiveSelf());
    EXPECT_FALSE(a->IsReturning());
}

}  // namespace
