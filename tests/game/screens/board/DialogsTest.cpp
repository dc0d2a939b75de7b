// The level result dialogs: win, lose, revive, the extra slot and pause, with their effects on
// the level in play, and the level start statistics.

#include <functional>

#include "game/screens/board/AddSquareBarDialog.h"
#include "game/screens/board/LevelDialog.h"
#include "game/screens/board/LoseDialog.h"
#include "game/screens/board/PauseDialog.h"
#include "game/screens/board/ReviveDialog.h"
#include "game/screens/board/WinDialog.h"
#include "game/screens/settings/EvaluateDialog.h"
#include "game/services/TableData.h"
#include "tests/game/screens/ScreensFixture.h"

namespace {

using game::ItemType;
using screens_test::ScreensFixture;

// Plays real levels and checks what their result, pause and extra-slot dialogs do to the level,
// the coins, the statistics and the ads. A test starts a level with Play, brings it to its end or
// interrupts it, then presses dialog buttons by node path or calls their handlers. Step moves the
// game on in between, since popping tiles, opening dialogs and building boards take frames.
// IsGameStart is the state most tests come back to: it is false while a dialog holds the level and
// true once play runs again.
class DialogsTest : public ScreensFixture {
  protected:
    // Plays the level with the game's hint until its result dialog opens.
    void WinWithHints() {
        // At most 200 rounds of 0.4 s, so 80 s of play. The loop also ends without a win, so the
        // caller has to check for the dialog itself.
        for (int i = 0; i < 200 && !Top<game::WinDialog>(); ++i) {
            // A hint is requested only while play runs, so the rounds during the start gate just
            // let time pass.
            if (Data()->IsGameStart()) Data()->SearchThree4Eliminate();
            Step(0.4f);
        }
    }
    // Works for the first full tray of a level only: FailTimes must be exactly 1, and a second
    // full tray loses the level instead of offering a revival. It returns void because the ASSERT
    // macros need that.
    void ToRevive() {
        ASSERT_TRUE(FillTrayWithoutTriples());
        Step(0.5f);
        ASSERT_EQ(Data()->Puzzle().FailTimes(), 1)
            << Data()->Puzzle().Occupation() << " in tray, " << Stats().size() << " statistics";
        ASSERT_NE(Top<game::ReviveDialog>(), nullptr);
    }
};

TEST_F(DialogsTest, WinThenNextPlaysTheFollowingLevelOnANewBoard) {
    Play(1);
    game::GameBoard* first = Board();
    WinWithHints();
    auto* win = Top<game::WinDialog>();
    ASSERT_NE(win, nullptr);
    EXPECT_FALSE(Data()->IsInGame());
    EXPECT_FALSE(Data()->IsGameStart());
    EXPECT_EQ(StatCount("Level_Success"), 1);
    EXPECT_EQ(game::Services::Common->Level, 2);
    EXPECT_EQ(win->star, 3);
    ASSERT_TRUE(Click(win, "Panel/Next"));
    Step(0.1f);
    EXPECT_NE(Board(), nullptr);
    // The old board's pointer is only compared here, never followed, as the board behind it has
    // been replaced.
    EXPECT_NE(Board(), first);
    EXPECT_EQ(Board()->_level, 2);
    EXPECT_EQ(Data()->PlayedLevel(), 2);
    EXPECT_TRUE(Data()->IsInGame());
    // Only the new board's tiles are on it.
    int tiles = 0;
    for (const auto& f : Board()->floorController->floors) tiles += f->node()->ChildCount();
    EXPECT_EQ(tiles, Data()->Puzzle().SquareLeft());
    // Still one page: the next level takes the place of the old board's page and is not stacked on
    // it.
    EXPECT_EQ(Menu()->Pages().size(), 1u);
}

// The win is decided when the last triple lands; its dialog covers the board only once that
// triple has popped (0.2 s later), so the player sees the board cleared.
TEST_F(DialogsTest, TheWinDialogOpensOnceTheLastTripleHasPopped) {
    Play(1);
    int frame = 0, decided = -1;
    // Notes the frame in which the puzzle raises Won, which comes before the dialog opens. The
    // value -1 means not yet decided.
    Data()->Puzzle().Events().Subscribe([&](const game::PuzzleOutcome& o) {
        if (o.kind == game::PuzzleOutcome::Kind::Won) decided = frame;
    });
    // The limit of 3000 frames is 50 s of play. A hint goes out on every 30th frame, twice a
    // second, and none after the win is decided, so no further move disturbs the measured gap.
    for (; frame < 3000 && !Top<game::WinDialog>(); ++frame) {
        if (decided < 0 && Data()->IsGameStart() && frame % 30 == 0)
            Data()->SearchThree4Eliminate();
        Step(1.0f / 60.0f);
    }
    ASSERT_GE(decided, 0);
    ASSERT_NE(Top<game::WinDialog>(), nullptr);
    // At 60 frames a second 0.2 s is 12 frames. The loop adds one more to frame after the step
    // that opens the dialog: decided at 100 and opened in step 112 gives 113 - 100 = 13, within 12
    // to 16.
    EXPECT_GE(frame - decided, 12);  // the pop's 0.2 s
    EXPECT_LE(frame - decided, 16);
}

TEST_F(DialogsTest, AWinRecordsTheLevelUnlocksItsRewardsAndAsksForARatingOnce) {
    // Entries 1 and 2 carry 5 and 6, the two levels won below, so each win has one skin and one
    // theme to unlock.
    game::TableData& table = game::TableData::Use(
        {{0, {0, "skin_0", "theme_0"}}, {1, {5, "skin_1", "theme_1"}}, {2, {6, "skin_2", "theme_2"}}}, 1);
    int ratings = 0;
    for (int level : {5, 6}) {
        Play(level);
        // The puzzle decides the win; its subscribers record it and open the dialog.
        game::PuzzleOutcome won;
        won.kind = game::PuzzleOutcome::Kind::Won;
        won.level = level;
        won.stars = 2;
        // No Step follows, so the subscribers must have recorded the win and opened their dialogs
        // by the time Raise returns.
        Data()->Puzzle().Events().Raise(won);
        // The rating request lies over the win dialog when it is due.
        if (auto* rate = Top<ui::EvaluateDialog>()) {
            ++ratings;
            rate->OnCloseClick();
            Step(0.1f);
        }
        ASSERT_NE(Top<game::WinDialog>(), nullptr);
        EXPECT_EQ(Top<game::WinDialog>()->star, 2);
        // The count runs on through both rounds: 1 after level 5, 2 after level 6.
        EXPECT_EQ(StatCount("Level_Success"), level == 5 ? 1 : 2);
        const auto stats = Stats();
        ASSERT_FALSE(stats.empty());
        const auto& last = stats.back();
        EXPECT_EQ(last.id, "Level_Success");
        // rfind with position 0 can match only at the start, so a result of 0 means the text
        // begins with "Time:", whatever time follows.
        EXPECT_EQ(last.parameters["LV" + std::to_string(level)].AsString().rfind("Time:", 0), 0u);
        game::GameController::GoHome();
        Step(0.1f);
    }
    for (int id : {1, 2}) {
        EXPECT_TRUE(table.IsSkinUnlock(id)) << id;
        EXPECT_TRUE(table.IsThemeUnlock(id)) << id;
    }
    EXPECT_EQ(StatCount("Unlock_Wallpaper"), 2);
    EXPECT_EQ(StatCount("Unlock_SquareTheme"), 2);
    EXPECT_EQ(ratings, 1);
    EXPECT_EQ(Data()->EvaluateLevel, 16);
    EXPECT_EQ(game::Services::Common->Level, 7);

    // The dialog alone records nothing.
    Play(7);
    game::WinDialog::Show(3);
    ASSERT_NE(Top<game::WinDialog>(), nullptr);
    EXPECT_EQ(game::Services::Common->Level, 7);
    EXPECT_EQ(StatCount("Unlock_Wallpaper"), 2);
}

TEST_F(DialogsTest, TheLastLevelOffersNoNextLevel) {
    Play(game::GameController::LevelCount());
    game::WinDialog::Show(2);
    auto* win = Top<game::WinDialog>();
    ASSERT_NE(win, nullptr);
    EXPECT_FALSE(win->nextButton->ActiveSelf());
    // One past the end is clamped back to the last level, so no number beyond the level table is
    // started.
    EXPECT_EQ(game::GameController::ClampLevel(game::GameController::LevelCount() + 1),
              game::GameController::LevelCount());
    ASSERT_TRUE(Click(win, "Panel/Again"));
    EXPECT_EQ(Data()->PlayedLevel(), game::GameController::LevelCount());
}

TEST_F(DialogsTest, AFullTrayOffersARevivalThenLosesAndAgainReplaysTheLevel) {
    Play(4);
    ToRevive();
    EXPECT_FALSE(Data()->IsGameStart());
    EXPECT_EQ(StatCount("Ad_Revival"), 1);
    // Turning the revival down is what loses the level: Level_Failed is counted now, not when the
    // tray filled up.
    ASSERT_TRUE(Click(Top<game::ReviveDialog>(), "Panel/Close"));
    auto* lose = Top<game::LoseDialog>();
    ASSERT_NE(lose, nullptr);
    EXPECT_EQ(Top<game::ReviveDialog>(), nullptr);
    EXPECT_EQ(StatCount("Level_Failed"), 1);
    EXPECT_FALSE(Data()->IsInGame());
    game::GameBoard* old = Board();
    ASSERT_TRUE(Click(lose, "Panel/Again"));
    // The new board has its own start gate, and IsGameStart turns true only after it, hence the
    // longer step.
    Step(1.6f);
    EXPECT_NE(Board(), old);
    EXPECT_EQ(Data()->PlayedLevel(), 4);
    EXPECT_TRUE(Data()->IsGameStart());
    EXPECT_EQ(Data()->Puzzle().Occupation(), 0);
}

TEST_F(DialogsTest, ARevivalByCoinsNeedsThreeHundred) {
    struct Case {
        int coins;
        bool revived;
    } cases[] = {{299, false}, {300, true}};
    // With 299 coins the dialog stays, the coins are kept and a tip appears. With 300 all are
    // spent, three tiles leave the tray, so 7 become 4, and play goes on without a tip.
    for (const auto& c : cases) {
        Play(4);
        ToRevive();
        SetItems(ItemType::Coin, c.coins);
        // Any earlier tip is cleared, so the one checked below can come only from this press.
        ClearTip();
        const int occupied = Data()->Puzzle().Occupation();
        ASSERT_TRUE(Click(Top<game::ReviveDialog>(), "Panel/Coins"));
        Step(0.5f);
        EXPECT_EQ(Top<game::ReviveDialog>() == nullptr, c.revived) << c.coins;
        EXPECT_EQ(Items(ItemType::Coin), c.revived ? 0 : c.coins);
        EXPECT_EQ(Data()->IsGameStart(), c.revived);
        EXPECT_EQ(Data()->Puzzle().Occupation(), c.revived ? occupied - 3 : occupied);
        EXPECT_EQ(ShownTip().empty(), c.revived);
        game::GameController::GoHome();
        Step(0.1f);
    }
}

TEST_F(DialogsTest, AVideoRevivesOnceAndOnlyWhileItsDialogIsOpen) {
    VideosReady();
    Play(4);
    ToRevive();
    const int occupied = Data()->Puzzle().Occupation();
    auto* revive = Top<game::ReviveDialog>();
    revive->Revive();
    ASSERT_EQ(VideoCount(), 1);
    revive->Revive();  // a second tap while the first video plays
    ASSERT_EQ(VideoCount(), 2);
    Step(0.1f);
    EXPECT_NE(Top<game::ReviveDialog>(), nullptr);  // nothing until a video completes
    EXPECT_FALSE(Data()->IsGameStart());
    // Three completions arrive for two requested videos, one of them twice. Only the first may
    // count: a tray of 7 must end at 4, not at 1.
    FinishVideo(0);
    FinishVideo(1);
    FinishVideo(0);
    Step(0.5f);
    EXPECT_EQ(Top<game::ReviveDialog>(), nullptr);
    EXPECT_EQ(Data()->Puzzle().Occupation(), occupied - 3);
    EXPECT_EQ(StatCount("Ad_Revival"), 2);  // open, received
    EXPECT_TRUE(Data()->IsGameStart());
    EXPECT_EQ(Board()->node()->ActiveInHierarchy(), true);

    // The second full tray of a level loses it.
    ASSERT_TRUE(FillTrayWithoutTriples());
    Step(0.5f);
    EXPECT_NE(Top<game::LoseDialog>(), nullptr);

    // A video that completes after its dialog was closed gives nothing.
    game::GameController::GoHome();
    Play(4);
    ToRevive();
    Top<game::ReviveDialog>()->Revive();
    // Videos are numbered from 0 in the order they were requested, so the newest is the count less
    // one.
    const int late = VideoCount() - 1;
    ASSERT_TRUE(Click(Top<game::ReviveDialog>(), "Panel/Close"));
    Step(0.1f);
    // Read after the dialog has closed, so the comparison shows the effect of the late video
    // alone.
    const int now = Data()->Puzzle().Occupation();
    FinishVideo(late);
    Step(0.1f);
    EXPECT_EQ(Data()->Puzzle().Occupation(), now);
    EXPECT_NE(Top<game::LoseDialog>(), nullptr);
}

TEST_F(DialogsTest, TheExtraSlotComesWithAVideoOnce) {
    VideosReady();
    Play(5);
    auto* add = Board()->node()->FindChild("Tray/Extra/Add");
    ASSERT_TRUE(add->ActiveSelf());
    ASSERT_TRUE(engine::EventSystem::Click(add));
    auto* dialog = Top<game::AddSquareBarDialog>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(Data()->IsGameStart());
    ASSERT_TRUE(Click(dialog, "Panel/Video"));
    ASSERT_EQ(VideoCount(), 1);
    // The same video is reported complete twice, yet the tray may grow only from 7 to 8 and the
    // purchase is counted once.
    FinishVideo(0);
    FinishVideo(0);
    Step(0.1f);
    EXPECT_EQ(Data()->Puzzle().TrayLength(), 8);
    EXPECT_EQ(Top<game::AddSquareBarDialog>(), nullptr);
    EXPECT_FALSE(add->ActiveSelf());
    EXPECT_TRUE(Data()->IsGameStart());
    EXPECT_EQ(StatCount("Buy_Game_Grid"), 1);
    EXPECT_EQ(StatCount("Ad_GameGrid"), 1);
    // With eight slots the dialog only tells so.
    game::AddSquareBarDialog::Show();
    ClearTip();
    Top<game::AddSquareBarDialog>()->OnAdClick();
    EXPECT_EQ(VideoCount(), 1);
    EXPECT_EQ(ShownTip(), T("ADDSQUAREBARDIALOG_ONADCLICK"));
}

TEST_F(DialogsTest, WithoutAVideoTheExtraSlotDialogStaysAndTheLevelWaits) {
    Play(5);
    game::AddSquareBarDialog::Show();
    // VideosReady was not called in this test, so the press finds no video to play and must
    // neither close the dialog nor give the slot.
    Top<game::AddSquareBarDialog>()->OnAdClick();
    const float clock = Data()->Puzzle().Time();
    Step(1.0f);
    EXPECT_NE(Top<game::AddSquareBarDialog>(), nullptr);
    EXPECT_EQ(Data()->Puzzle().Time(), clock);
    EXPECT_EQ(Data()->Puzzle().TrayLength(), 7);
    ASSERT_TRUE(Click(Top<game::AddSquareBarDialog>(), "Panel/Close"));
    EXPECT_TRUE(Data()->IsGameStart());
}

TEST_F(DialogsTest, PauseStopsTheClockAndResumeStartsIt) {
    Play(5);
    ASSERT_TRUE(Click(Board(), "Top/Pause"));
    auto* pause = Top<game::PauseDialog>();
    ASSERT_NE(pause, nullptr);
    EXPECT_TRUE(Data()->IsPause());
    EXPECT_EQ(pause->title->text, "Level 5");
    const float clock = Data()->Puzzle().Time();
    Step(1.0f);
    EXPECT_EQ(Data()->Puzzle().Time(), clock);
    ASSERT_TRUE(Click(pause, "Panel/Resume"));
    EXPECT_FALSE(Data()->IsPause());
    EXPECT_TRUE(Data()->IsGameStart());
    Step(1.0f);
    // The level clock counts down, so a running clock shows a smaller value than the one held
    // during the pause.
    EXPECT_LT(Data()->Puzzle().Time(), clock);
}

TEST_F(DialogsTest, ALevelResumesOnlyWhenTheLastHoldingDialogCloses) {
    Play(5);
    game::PauseDialog::Show(false);
    game::AddSquareBarDialog::Show();
    ASSERT_TRUE(Click(Top<game::AddSquareBarDialog>(), "Panel/Close"));
    EXPECT_FALSE(Data()->IsGameStart());  // the pause dialog is still open
    ASSERT_TRUE(Click(Top<game::PauseDialog>(), "Panel/Resume"));
    EXPECT_TRUE(Data()->IsGameStart());
}

TEST_F(DialogsTest, HomeFromPauseResumesNothingAndShowsNoInterstitial) {
    Play(5);
    // The argument true makes the pause dialog show an interstitial on resume, so a count of 0
    // shows that the way home skips it.
    game::PauseDialog::Show(true);
    ASSERT_TRUE(Click(Top<game::PauseDialog>(), "Panel/Home"));
    Step(0.1f);
    EXPECT_EQ(InterCount(), 0);
    EXPECT_FALSE(Data()->IsInGame());
    EXPECT_FALSE(Data()->IsGameStart());
    EXPECT_EQ(Menu()->TopGroup(), nullptr);  // an empty page until a home screen exists
}

TEST_F(DialogsTest, ReturningFromPauseShowsAtMostOneInterstitialPerCoolDown) {
    Play(5);
    game::PauseDialog::Show(true);
    Top<game::PauseDialog>()->OnResumeClick();
    ASSERT_EQ(InterCount(), 1);
    EXPECT_EQ(host_->CallsOf("showInterAds").back().args.at(0), "ReturnGame");
    EXPECT_FALSE(Data()->IsGameStart());  // held while the ad shows
    CloseInter();
    EXPECT_TRUE(Data()->IsGameStart());
    // The ad cool-down follows this clock, which is moved by hand. A return 100 s after the first
    // ad shows none; another 200 s later, at 300 s, shows the second.
    clock_->AdvanceSeconds(100);
    game::PauseDialog::Show(true);
    Top<game::PauseDialog>()->OnResumeClick();
    EXPECT_EQ(InterCount(), 1);
    EXPECT_TRUE(Data()->IsGameStart());
    clock_->AdvanceSeconds(200);
    game::PauseDialog::Show(true);
    Top<game::PauseDialog>()->OnResumeClick();
    EXPECT_EQ(InterCount(), 2);
}

TEST_F(DialogsTest, GameEndInterstitialsFollowTheInterval) {
    struct Case {
        int interval;
        std::vector<int> shownAfter;  // game numbers 1..6 with an interstitial
    } cases[] = {{3, {3, 6}}, {0, {}}, {-1, {1, 2, 3, 4, 5, 6}}, {-2, {2, 4, 6}}};
    for (const auto& c : cases) {
        // The game counter is reset so that each interval is measured from game 1.
        Data()->GameTimes = 0;
        std::vector<int> shown;
        Config().InterIntervalAfterGame = c.interval;
        for (int game = 1; game <= 6; ++game) {
            const int before = InterCount();
            game::LevelDialog::GameEndInter(game % 2 ? "win" : "lose");
            // GameTimes is read after the call, so GameEndInter must have counted the game by
            // then. With interval 3 the calls for games 3 and 6 add an ad and the list becomes {3,
            // 6}.
            if (InterCount() > before) shown.push_back(Data()->GameTimes);
        }
        EXPECT_EQ(shown, c.shownAfter) << c.interval;
    }
}

TEST_F(DialogsTest, LevelStartSendsMilestoneStatistics) {
    struct Case {
        int level;
        int milestones;
    } cases[] = {{1, 1}, {2, 0}, {4, 0}, {5, 1}, {10, 1}, {49, 0}, {50, 1}, {51, 0}};
    for (const auto& c : cases) {
        // Calls from the case before are dropped, so the list holds only this start's statistics
        // and the exact size check works.
        host_->ClearCalls();
        ASSERT_TRUE(game::GameController::Instance()->Init(c.level, true));
        const auto stats = Stats();
        // Level_Start comes first on each start, and a milestone adds a second entry: level 5
        // sends two, the second being Level_Start_5, while level 4 sends one.
        ASSERT_EQ(stats.size(), static_cast<size_t>(1 + c.milestones)) << c.level;
        EXPECT_EQ(stats[0].id, "Level_Start");
        const std::string key = "LV" + std::to_string(c.level);
        EXPECT_EQ(stats[0].parameters[key].AsInt(), 1);
        if (c.milestones) {
            EXPECT_EQ(stats[1].id, "Level_Start_" + std::to_string(c.level));
        }
    }
}

}  // namespace
