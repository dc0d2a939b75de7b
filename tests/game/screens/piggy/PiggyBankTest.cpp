// The piggy bank: its rules on the profile, and its dialog on the board and with no level.

#include <functional>
#include <string>

#include "game/screens/piggy/PiggyBank.h"
#include "game/screens/piggy/PiggyBankDialog.h"
#include "tests/game/screens/ScreensFixture.h"

namespace {

using game::PiggyBank;
using Outcome = game::PiggyBank::Outcome;

// Default terms of the bank under test: both withdrawals open at 100 coins, 500 is the most that
// is shown and paid, the first button asks for one video and the second for three. Zero levels
// give a bank without a capacity.
game::PigCongig Pig(int level1 = 100, int level2 = 500, int ad1 = 1, int ad2 = 3) {
    game::PigCongig c;
    c.Level1 = level1;
    c.Level2 = level2;
    c.CoinFromEliminate = 5;
    c.Ad1 = ad1;
    c.Ad2 = ad2;
    return c;
}

// Bank writes a balance straight onto the profile, Open shows the dialog, and a video stays
// unfinished until Watch ends it, so a test can look at the state in between. Money and WatchNum
// live on the profile and not in the dialog.
class PiggyBankTest : public screens_test::ScreensFixture {
  protected:
    void SetUp() override {
        ScreensFixture::SetUp();
        Data()->SetPigCongig(Pig());
        VideosReady();
    }
    game::CommonService& Profile() { return *game::Services::Common; }
    void Bank(int money, int watched) {
        Profile().Money = money;
        Profile().WatchNum = watched;
    }
    // Watches the latest video shown to its end.
    void Watch() {
        // A video must have been shown since the last one watched, so a press that asked for none
        // fails here. The assert leaves only Watch; the test itself goes on.
        ASSERT_GT(VideoCount(), watched_);
        FinishVideo(VideoCount() - 1);
        watched_ = VideoCount();
    }
    game::PiggyBankDialog* Open() {
        game::PiggyBankDialog::Show();
        return Top<game::PiggyBankDialog>();
    }

    int watched_ = 0;
};

TEST_F(PiggyBankTest, TheRulesOfBothWithdrawals) {
    struct Case {
        int money, watched, button;
        Outcome outcome;
    } cases[] = {
        {99, 5, 0, Outcome::BelowLevel1}, {99, 5, 1, Outcome::BelowLevel1},
        {100, 0, 0, Outcome::NeedVideo},  {100, 1, 0, Outcome::Paid},
        {100, 2, 1, Outcome::NeedVideo},  {100, 3, 1, Outcome::Paid},
    };
    // The balance is judged before the videos: 99 coins with five videos watched is still too
    // little for either button. At 100 the videos decide, and one short of Ad1 or Ad2 asks for
    // another.
    for (const Case& c : cases) {
        Bank(c.money, c.watched);
        EXPECT_EQ(PiggyBank::Decide(Profile(), Pig(), c.button), c.outcome)
            << c.money << " " << c.watched << " " << c.button;
    }
}

TEST_F(PiggyBankTest, TheViewCapsAtTheCapacityAndFillsByFloatDivision) {
    struct Case {
        game::PigCongig config;
        int money;
        int shown;
        float fill;
    } cases[] = {{Pig(), 250, 250, 0.5f}, {Pig(), 499, 499, 0.998f},
                 {Pig(), 700, 500, 1.0f}, {Pig(0, 0), 40, 40, 0.0f}};
    // 499 of 500 must fill 0.998, where whole-number division would give 0. 700 is shown as 500,
    // and with a capacity of 0 the fill is 0 and the 40 coins show uncapped.
    for (const Case& c : cases) {
        Bank(c.money, 2);
        PiggyBank::View v = PiggyBank::Read(Profile(), c.config);
        EXPECT_EQ(v.coinNum, c.shown) << c.money;
        EXPECT_FLOAT_EQ(v.fill, c.fill) << c.money;
        EXPECT_EQ(v.buttons[0].text, "2/" + std::to_string(c.config.Ad1));
    }
}

TEST_F(PiggyBankTest, BelowTheFirstThresholdTheTipNamesIt) {
    Bank(99, 5);
    auto* dialog = Open();
    ASSERT_NE(dialog, nullptr);
    dialog->OnTakeOutClick1();
    const std::string tip = ShownTip();
    // Checked first, as size() - 3 would wrap round on a shorter text and make substr throw.
    ASSERT_GE(tip.size(), 3u);
    EXPECT_EQ(tip.substr(tip.size() - 3), "100");
    EXPECT_EQ(VideoCount(), 0);
    EXPECT_EQ(Profile().Money, 99);
}

TEST_F(PiggyBankTest, OneVideoPaysOnceAndThreePayTwiceTheBalance) {
    const int coins = Items(game::ItemType::Coin);
    Bank(300, 0);
    auto* dialog = Open();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(StatCount("Ad_SavingPig"), 1);
    dialog->OnTakeOutClick1();
    dialog->OnTakeOutClick1();  // a second tap while the video plays
    EXPECT_EQ(VideoCount(), 1);
    Watch();
    EXPECT_TRUE(dialog->Shown().buttons[0].on);
    EXPECT_FALSE(dialog->Shown().buttons[1].on);
    dialog->OnTakeOutClick1();
    EXPECT_EQ(Items(game::ItemType::Coin), coins + 300);
    EXPECT_EQ(Profile().Money, 0);
    EXPECT_EQ(Profile().WatchNum, 0);
    EXPECT_EQ(StatCount("Ad_SavingPig"), 2);

    Bank(700, 0);  // above the capacity: 500 are paid
    // Each of the three presses asks for a video, and the fourth pays twice the capped balance: 2
    // * 500 = 1000, on top of the 300 from before.
    for (int i = 0; i < 3; ++i) {
        dialog->OnTakeOutClick2();
        Watch();
    }
    EXPECT_EQ(Profile().WatchNum, 3);
    dialog->OnTakeOutClick2();
    EXPECT_EQ(Items(game::ItemType::Coin), coins + 300 + 1000);
    EXPECT_EQ(Profile().Money, 0);
}

TEST_F(PiggyBankTest, AVideoNotWatchedCountsNothingAndOneEndingLateStillCounts) {
    Bank(300, 0);
    auto* dialog = Open();
    dialog->OnTakeOutClick1();
    EXPECT_EQ(Profile().WatchNum, 0) << "not completed yet";
    dialog->OnCloseClick();
    Step(0.5f);
    EXPECT_EQ(Top<game::PiggyBankDialog>(), nullptr);
    // The count goes to the profile, so it must work with no dialog left; no coins are paid.
    Watch();  // after the dialog is gone
    EXPECT_EQ(Profile().WatchNum, 1);
    EXPECT_EQ(Profile().Money, 300);
}

TEST_F(PiggyBankTest, AVideoClosedEarlyLetsTheButtonAskAgain) {
    Bank(300, 0);
    auto* dialog = Open();
    dialog->OnTakeOutClick1();
    EXPECT_TRUE(dialog->VideoInFlight());
    // The third argument of the recorded call is the number its answer is addressed to.
    host_->Respond(std::stoi(host_->CallsOf("showVideoAds").at(0).args.at(2)),
                   R"({"Status":false})", screens_test::Mode::AtOnce);
    Step(0.1f);
    EXPECT_FALSE(dialog->VideoInFlight());
    EXPECT_EQ(Profile().WatchNum, 0);
    dialog->OnTakeOutClick1();
    EXPECT_EQ(VideoCount(), 2);
    // The refused video never went through Watch, so it is counted by hand; Watch then needs a
    // second video to have been shown.
    watched_ = 1;
    Watch();
    EXPECT_EQ(Profile().WatchNum, 1);
}

TEST_F(PiggyBankTest, OpenedWithNoLevelItStartsNoClockAndOnTheBoardItResumes) {
    // No level runs: the old unconditional release would have opened the gate here.
    ASSERT_FALSE(Data()->IsGameStart());
    Open()->OnCloseClick();
    Step(0.5f);
    EXPECT_FALSE(Data()->IsGameStart());

    Play(1);
    auto* dialog = Open();
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(Data()->IsGameStart());
    dialog->OnCloseClick();
    Step(0.5f);
    EXPECT_TRUE(Data()->IsGameStart());
}

TEST_F(PiggyBankTest, TheBoardsPiggyButtonOpensTheBank) {
    Play(1);
    ASSERT_TRUE(Click(Board(), "Top/Piggy"));
    EXPECT_NE(Top<game::PiggyBankDialog>(), nullptr);
    EXPECT_FALSE(Data()->IsGameStart());
}

}  // namespace
