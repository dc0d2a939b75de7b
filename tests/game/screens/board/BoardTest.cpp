// The game board: its prop buttons and their cool-downs, the clock bar's stars, the layer views
// and the start gate.

#include <map>

#include "engine/core/Node.h"
#include "engine/tween/Tween.h"
#include "game/screens/board/FloorController.h"
#include "game/screens/board/PauseDialog.h"
#include "game/screens/board/ProgressBar.h"
#include "game/screens/board/PropButtonAnim.h"
#include "game/screens/guide/GuideBoard.h"
#include "game/screens/shop/BuyItemDialog.h"
#include "game/screens/shop/ShopDialog.h"
#include "tests/game/puzzle/TilePuzzleProbe.h"
#include "tests/game/screens/ScreensFixture.h"

namespace {

using game::GameBoard;
using game::ItemType;
using screens_test::ScreensFixture;

class BoardTest : public ScreensFixture {};

TEST_F(BoardTest, HintCoolsDownForAThirdOfASecondAndShuffleForFourSeconds) {
    Play(5);
    SetItems(ItemType::Tips, 5);
    SetItems(ItemType::Refresh, 5);
    SetItems(ItemType::Revoke, 5);
    GameBoard* board = Board();

    board->Tip();
    Step(0.2f);
    board->Tip();  // still cooling down: ignored without a sound or a tip
    EXPECT_EQ(StatCount("Use_Seek_Rune"), 1);
    EXPECT_EQ(Items(ItemType::Tips), 4);
    Step(0.15f);
    Step(0.5f);  // let the first hint's tiles land
    board->Tip();
    EXPECT_EQ(StatCount("Use_Seek_Rune"), 2);

    // The undo has no cool-down: twice in a row both take a tile back.
    Step(1.0f);
    for (int taps = 0; taps < 2;) {
        game::SquareCell* pick = nullptr;
        for (game::SquareCell* c : LitTiles())
            if (TrayCount(c->GetSprite()) == 0) pick = c;
        ASSERT_NE(pick, nullptr);
        ASSERT_TRUE(pick->OnPointClick());
        ++taps;
        Step(0.4f);
    }
    const int before = Data()->Puzzle().Occupation();
    ASSERT_GE(before, 2);
    board->Revoke();
    board->Revoke();
    EXPECT_EQ(Data()->Puzzle().Occupation(), before - 2);
    EXPECT_EQ(StatCount("Use_Back_Rune"), 2);

    Step(0.5f);
    board->ResetBoard();
    EXPECT_FLOAT_EQ(GameBoard::cdTip, GameBoard::kResetCooldown);
    EXPECT_FLOAT_EQ(GameBoard::cdReset, GameBoard::kResetCooldown);
    EXPECT_EQ(StatCount("Use_Transform_Rune"), 1);
    Step(3.9f);
    board->ResetBoard();
    board->Tip();
    EXPECT_EQ(StatCount("Use_Transform_Rune"), 1);
    EXPECT_EQ(StatCount("Use_Seek_Rune"), 2);
    Step(0.2f);
    board->ResetBoard();
    EXPECT_EQ(StatCount("Use_Transform_Rune"), 2);
}

TEST_F(BoardTest, APropAtZeroOpensTheShopForItAndSpendsNothing) {
    Play(5);
    struct Case {
        void (GameBoard::*press)();
        ItemType kind;
    } cases[] = {{&GameBoard::Tip, ItemType::Tips},
                 {&GameBoard::Revoke, ItemType::Revoke},
                 {&GameBoard::ResetBoard, ItemType::Refresh}};
    for (const auto& c : cases) {
        SetItems(c.kind, 0);
        ClearTip();
        const int occupied = Data()->Puzzle().Occupation();
        (Board()->*c.press)();
        auto* shop = Top<game::ShopDialog>();
        ASSERT_NE(shop, nullptr);
        EXPECT_EQ(shop->itemType, c.kind);
        EXPECT_EQ(ShownTip(), T("daojubuzu"));
        EXPECT_EQ(Items(c.kind), 0);
        EXPECT_EQ(Data()->Puzzle().Occupation(), occupied);
        EXPECT_FALSE(Data()->IsGameStart());
        // Closed without a purchase, the shop offers that prop; closing the offer resumes.
        shop->OnCloseClick();
        Step(0.5f);
        auto* offer = Top<game::BuyItemDialog>();
        ASSERT_NE(offer, nullptr);
        EXPECT_EQ(offer->_itemType, c.kind);
        EXPECT_FALSE(Data()->IsGameStart());
        offer->OnCloseClick();
        Step(0.5f);
        EXPECT_TRUE(Data()->IsGameStart());  // no shuffle started
        Step(4.1f);                          // past every cool-down
    }
    EXPECT_EQ(
        StatCount("Use_Seek_Rune") + StatCount("Use_Back_Rune") + StatCount("Use_Transform_Rune"),
        0);
}

TEST_F(BoardTest, AFailedHintOrUndoShakesItsButtonAndEndsAtTheOrigin) {
    ASSERT_TRUE(game::GameController::StartLevel(5));
    SetItems(ItemType::Tips, 3);
    SetItems(ItemType::Revoke, 3);
    Step(0.1f);
    GameBoard* board = Board();
    // During the start gate no tap is accepted: the hint finds nothing to do.
    board->Tip();
    EXPECT_EQ(Items(ItemType::Tips), 3);
    EXPECT_EQ(ShownTip(), T("wushengyulanwei"));
    // An empty tray has nothing to undo.
    board->Revoke();
    EXPECT_EQ(Items(ItemType::Revoke), 3);
    EXPECT_EQ(ShownTip(), T("wukenicaozuo"));
    Step(0.2f);
    EXPECT_NE(board->RevokeTran->anchoredPosition, engine::Vec2(0, 0));
    board->Revoke();  // again mid-shake
    Step(0.35f);
    board->Tip();
    Step(0.6f);
    EXPECT_EQ(board->TipTran->anchoredPosition, engine::Vec2(0, 0));
    EXPECT_EQ(board->RevokeTran->anchoredPosition, engine::Vec2(0, 0));
}

TEST_F(BoardTest, AShuffleHoldsTheGameUntilTheLayersAreBackEvenDuringTheStart) {
    ASSERT_TRUE(game::GameController::StartLevel(6));
    SetItems(ItemType::Refresh, 2);
    Step(0.5f);
    Board()->ResetBoard();
    EXPECT_EQ(Items(ItemType::Refresh), 1);
    Step(1.5f);  // the start delay is over, the layers are still out
    EXPECT_FALSE(Data()->IsGameStart());
    Step(1.3f);  // 2.8 s after the press: the layers slide back
    EXPECT_FALSE(Data()->IsGameStart());
    Step(0.4f);  // 3.2 s: the last layer is in
    EXPECT_TRUE(Data()->IsGameStart());
    // Every layer is back where the template put it.
    auto* floors = Board()->floorController.Get();
    for (int i = 0; i < game::FloorController::kFloors; ++i) {
        engine::Node* n = floors->floors[static_cast<size_t>(i)]->node();
        EXPECT_NEAR(n->anchoredPosition.x, i * 60.0f, 0.01f) << i;
        EXPECT_NEAR(n->anchoredPosition.y, i * 55.0f, 0.01f) << i;
    }
}

TEST_F(BoardTest, AShuffleEndingUnderThePauseDialogLeavesTheLevelPaused) {
    Play(6);
    SetItems(ItemType::Refresh, 1);
    Board()->ResetBoard();
    Step(0.5f);
    game::PauseDialog::Show(false);
    Step(3.5f);  // the layers are back
    EXPECT_FALSE(Board()->IsShuffling());
    EXPECT_FALSE(Data()->IsGameStart());
    Top<game::PauseDialog>()->OnResumeClick();
    EXPECT_TRUE(Data()->IsGameStart());
}

TEST_F(BoardTest, StarsFollowTheClock) {
    Play(5);
    game::ProgressBar* bar = Board()->progressbar.Get();
    struct Case {
        float clock;
        int stars;
    } cases[] = {{100, 3}, {70, 3}, {69, 2}, {40, 2}, {39.9f, 1}, {0, 1}, {100, 3}};
    for (const auto& c : cases) {
        game::TilePuzzleProbe::SetTime(Data()->Puzzle(), c.clock);
        bar->RefreshView();
        EXPECT_EQ(Board()->GetFinalStars(), c.stars) << c.clock;
    }
    // The fill follows within its 0.1 s tween.
    game::TilePuzzleProbe::SetTime(Data()->Puzzle(), 50);
    bar->RefreshView();
    Step(0.15f);
    EXPECT_NEAR(bar->sliderfg->fillAmount(), 0.5f, 0.05f);
}

TEST_F(BoardTest, LayersAreBuiltGreyWhereCoveredAndDrawnTopRowFirst) {
    Play(7);
    auto* floors = Board()->floorController.Get();
    ASSERT_EQ(floors->floors.size(), 6u);
    int tiles = 0;
    for (int i = 0; i < 6; ++i) {
        game::FloorMaker* f = floors->floors[static_cast<size_t>(i)].Get();
        EXPECT_EQ(f->level, i + 1);
        engine::Node* layer = f->node();
        int lastRow = 1 << 20;
        for (int k = 0; k < layer->ChildCount(); ++k) {
            auto* c = layer->GetChild(k)->GetComponent<game::SquareCell>();
            ASSERT_NE(c, nullptr);
            ++tiles;
            EXPECT_LE(c->y, lastRow) << "layer " << i + 1;
            lastRow = c->y;
            const bool covered = Data()->Puzzle().LevelData()->IsCellCovered(c->x, c->y, c->level);
            EXPECT_EQ(c->IsLit(), !covered) << c->x << "," << c->y << "," << c->level;
            EXPECT_EQ(layer->GetChild(k)->anchoredPosition,
                      engine::Vec2(c->x * 120.0f + 60.0f, c->y * 110.0f + 60.0f));
        }
    }
    EXPECT_EQ(tiles, Data()->Puzzle().SquareLeft());
}

TEST_F(BoardTest, AGuideKeyClosesOnlyAShownGuideAndIsAlwaysStored) {
    // A prop at none opens the shop and then its offer over the board; both are closed.
    auto closeShop = [this] {
        if (auto* shop = Top<game::ShopDialog>()) shop->OnCloseClick();
        Step(0.5f);
        if (auto* offer = Top<game::BuyItemDialog>()) offer->OnCloseClick();
        Step(0.5f);
    };
    Play(5);  // no tutorial on level 5
    SetItems(ItemType::Tips, 0);
    Board()->Tip();
    closeShop();
    EXPECT_TRUE(engine::Prefs::HasKey("guide_3"));
    EXPECT_NE(Board(), nullptr);  // the board stays
    EXPECT_EQ(Top<GameBoard>(), Board());
    game::GameController::GoHome();
    Step(0.1f);

    Play(2);  // the level-2 guide lies over the board
    ASSERT_NE(ui::GuideBoard::Ins(), nullptr);
    SetItems(ItemType::Revoke, 0);
    Board()->Revoke();
    Step(0.1f);
    closeShop();
    EXPECT_EQ(ui::GuideBoard::Ins(), nullptr);
    EXPECT_EQ(engine::Prefs::GetString("guide_2"), "done");
    EXPECT_EQ(Top<GameBoard>(), Board());
    Board()->Revoke();  // the key is there now: nothing more closes
    Step(0.1f);
    closeShop();
    EXPECT_EQ(Top<GameBoard>(), Board());
}

TEST_F(BoardTest, TheTutorialOpensOnLevelsOneToFourOnly) {
    for (int level : {1, 2, 3, 4, 5}) {
        Play(level);
        Step(0.1f);
        EXPECT_EQ(ui::GuideBoard::Ins() != nullptr, level <= 4) << level;
        game::GameController::GoHome();
        Step(0.1f);
        EXPECT_EQ(ui::GuideBoard::Ins(), nullptr) << level;
    }
}

TEST_F(BoardTest, ReturningToTheAppDuringPlayPausesTheLevel) {
    Play(5);
    engine::Engine::SetPaused(true);
    engine::Engine::SetPaused(false);
    ASSERT_NE(Top<game::PauseDialog>(), nullptr);
    EXPECT_TRUE(Top<game::PauseDialog>()->showInter);
    // A dialog already holds the game: returning again opens nothing more.
    const size_t groups = Menu()->CurrentPage()->groups.size();
    engine::Engine::SetPaused(true);
    engine::Engine::SetPaused(false);
    EXPECT_EQ(Menu()->CurrentPage()->groups.size(), groups);
}

TEST_F(BoardTest, OneOwnedPropButtonWigglesThenAllRest) {
    Play(5);
    SetItems(ItemType::Tips, 0);
    SetItems(ItemType::Refresh, 0);
    SetItems(ItemType::Revoke, 2);
    auto* anim = Board()->node()->FindChild("Props")->GetComponent<game::PropButtonAnim>();
    ASSERT_NE(anim, nullptr);
    ASSERT_EQ(anim->animator.size(), 4u);
    auto enabled = [&] {
        std::vector<int> on;
        for (size_t i = 0; i < anim->animator.size(); ++i)
            if (anim->animator[i] && anim->animator[i]->IsEnabled()) on.push_back(int(i));
        return on;
    };
    Step(1.0f);  // 2.6 s after the board started: the undo button wiggles
    EXPECT_EQ(enabled(), std::vector<int>{0});
    Step(2.3f);
    EXPECT_TRUE(enabled().empty());
    EXPECT_EQ(anim->animator[0]->node()->localRotation, 0.0f);
    // A template with three entries: with nothing owned the fourth is drawn and skipped.
    SetItems(ItemType::Revoke, 0);
    anim->animator.resize(3);
    Step(20.0f);
    EXPECT_LE(enabled().size(), 1u);
}

TEST_F(BoardTest, APointerClickTakesTheLitTileUnderItUnlessADialogCoversTheBoard) {
    Play(5);
    auto centre = [](game::SquareCell* c) {
        const auto corners = c->node()->FindChild("Body/Icon")->GetWorldCorners();
        return engine::Vec2{(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
    };
    game::SquareCell* tile = LitTiles().front();
    game::PauseDialog::Show(false);
    Data()->SetGameStart(true);  // only the dim layer stands between the pointer and the tile
    engine::EventSystem::ClickAt(centre(tile));
    EXPECT_EQ(Data()->Puzzle().Occupation(), 0);
    Top<game::PauseDialog>()->OnResumeClick();
    Step(0.1f);
    engine::EventSystem::ClickAt(centre(tile));
    EXPECT_EQ(Data()->Puzzle().Occupation(), 1);
    EXPECT_FALSE(tile->node()->ActiveSelf());
}

}  // namespace
