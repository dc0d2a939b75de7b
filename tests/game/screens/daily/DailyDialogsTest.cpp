// The sign-in and lucky-spin dialogs on the real templates and tables over the home screen: the
// sign-in opening by itself once a day, one sign-in a day by tap or video (a pending video
// turns both buttons off), a day rollover after day 7, rewards that arrive after a dialog
// closed; the wheel's turn onto its sector, its prize and rest, the daily limit and the close
// button while it turns.

#include <string>

#include "engine/assets/Template.h"
#include "engine/ui/Button.h"
#include "framework/security/PlayerPrefsAES.h"
#include "game/screens/common/CommonTip.h"
#include "game/screens/daily/SignDialog.h"
#include "game/screens/daily/SpinDialog.h"
#include "game/services/GameEvents.h"
#include "game/services/SignService.h"
#include "game/services/SpinService.h"
#include "game/services/TodayService.h"
#include "tests/game/screens/MenuFixture.h"

namespace menu_test {
namespace {

// Plays the daily dialogs as a player would: boot the menu, tap nodes, step frames, then read the
// outcome from the dialogs and from the services behind them. A video is a recorded "showVideoAds"
// call on the fixture's host, and nothing is paid until AnswerLastVideo sends its result. On a
// fresh profile the sign-in opens by itself after Boot, so tests about the wheel close it first.
// Handlers are also called directly, to reach the dialogs' own guards where a button is hidden or
// off.
constexpr int kDay1Coins = 50;      // assets/SignData.json
constexpr int kPrize3Coins = 100;   // assets/SpinData.json, third sector
// The running totals are 30, then 45, so 45 is the lowest draw that lands in the third sector.
constexpr int kDrawForPrize3 = 45;  // weights 30, 15, 20, ...: 45 falls in the third

class DailyDialogsTest : public MenuFixture {
  protected:
    void SetUp() override {
        MenuFixture::SetUp();
        // Set after the base SetUp and before a test calls Boot, so the profile starts with
        // today's sign-in untaken.
        signedToday_ = false;
    }
    // Sends the result under the number the latest call carried as its third argument, then steps
    // two frames so the game can act on it. The ASSERT returns only from this helper; the calling
    // test goes on.
    void AnswerLastVideo(const char* result) {
        const auto calls = host_->CallsOf("showVideoAds");
        ASSERT_FALSE(calls.empty());
        host_->Respond(std::stoi(calls.back().args.at(2)), result, Mode::AtOnce);
        Step();
        Step();
    }
    size_t Videos() const { return host_->CallsOf("showVideoAds").size(); }
    int Coins() const { return game::Services::Common->GetItemAmount(game::ItemType::Coin); }
    // Gives an empty string when there is no tip or it has no text, so a comparison fails cleanly
    // instead of crashing.
    static std::string Tip() {
        ui::CommonTip* tip = ui::CommonTip::Ins();
        return tip && tip->content ? tip->content->text : std::string();
    }
    // A missing node counts as not interactable, but a node that exists must have a Button.
    static bool Interactable(engine::Node* n) {
        return n && n->GetComponent<engine::Button>()->interactable;
    }
    // Goes back through the menu stack and not through a dialog's close button, so it works for
    // whichever dialog is open.
    static void Close() { ui::ModMenu::Ins()->Back(true); }
    // Reads 0 when no turn has been stored for today.
    int SpinsToday() const {
        return game::Services::Today->GetValue<int>(game::TodayType::SpinCount, 0);
    }
};

TEST_F(DailyDialogsTest, AFreshProfileFindsTheSignInOpenAndTakesDayOneOnce) {
    ASSERT_NE(Boot(), nullptr);
    Run(0.5f);
    ui::SignDialog* sign = Top<ui::SignDialog>();
    ASSERT_NE(sign, nullptr) << "the sign-in did not open by itself";
    ASSERT_EQ(sign->Items().size(), 7u);
    EXPECT_EQ(sign->TodayItem(), sign->Items()[0].Get());
    for (const auto& item : sign->Items()) EXPECT_FALSE(item->tickObj->ActiveSelf());
    EXPECT_EQ(sign->Items()[0]->dayText->text, "Day 1");
    EXPECT_EQ(sign->Items()[6]->coinText->text, "+300");
    engine::Node* button = sign->node()->FindChild("Panel/Btns/Sign");
    ASSERT_TRUE(Click(button));
    Run(0.5f);
    EXPECT_EQ(Coins(), kDay1Coins);
    EXPECT_EQ(Tip(), "You got 50 coins!");
    EXPECT_TRUE(sign->Items()[0]->tickObj->ActiveSelf());
    EXPECT_FALSE(sign->btns->ActiveSelf());
    EXPECT_TRUE(sign->alreadyGetObj->ActiveSelf());
    EXPECT_EQ(game::Services::Sign->SignedCount, 1);
    // A second tap, however it arrives, does nothing.
    EXPECT_FALSE(Click(button));
    // Calls the handlers behind the hidden buttons, so the refusal has to come from the dialog or
    // its service.
    sign->OnSignClick();
    sign->OnDoubleClick();
    EXPECT_EQ(Coins(), kDay1Coins);
    EXPECT_EQ(Videos(), 0u);
    EXPECT_EQ(game::Services::Sign->SignedCount, 1);
    Close();
    Run(0.5f);
    // The home screen shown again the same day opens nothing; the button shows "taken".
    game::GameEvents::Trigger("MainBoardShow");
    Run(0.5f);
    EXPECT_EQ(Top<ui::SignDialog>(), nullptr);
    ASSERT_TRUE(Click(Find("Top/SignBtn")));
    Run(0.5f);
    ASSERT_NE(Top<ui::SignDialog>(), nullptr);
    EXPECT_TRUE(Top<ui::SignDialog>()->alreadyGetObj->ActiveSelf());
    EXPECT_FALSE(Top<ui::SignDialog>()->btns->ActiveSelf());
}

TEST_F(DailyDialogsTest, AVideoPaysTwiceAndWhilePendingBothButtonsAreOff) {
    ASSERT_NE(Boot(), nullptr);
    Run(0.5f);
    ui::SignDialog* sign = Top<ui::SignDialog>();
    ASSERT_NE(sign, nullptr);
    engine::Node* single = sign->node()->FindChild("Panel/Btns/Sign");
    engine::Node* twice = sign->node()->FindChild("Panel/Btns/Double");
    ASSERT_TRUE(Click(twice));
    EXPECT_TRUE(sign->VideoPending());
    EXPECT_FALSE(Interactable(single));
    EXPECT_FALSE(Interactable(twice));
    // The buttons are off, but the handlers must refuse as well: one video has been asked for and
    // nothing paid.
    sign->OnDoubleClick();
    sign->OnSignClick();
    EXPECT_EQ(Videos(), 1u);
    EXPECT_EQ(Coins(), 0);
    AnswerLastVideo(R"({"Status":false})");  // not watched to the end: nothing, buttons back
    EXPECT_FALSE(sign->VideoPending());
    EXPECT_TRUE(Interactable(twice));
    EXPECT_EQ(Coins(), 0);
    ASSERT_TRUE(Click(twice));
    AnswerLastVideo(R"({"Status":true})");
    // Twice 50 is 100, yet SignedCount goes up by one: the video doubles the coins, not the days.
    EXPECT_EQ(Coins(), 2 * kDay1Coins);
    EXPECT_EQ(Tip(), "You got 100 coins!");
    EXPECT_EQ(game::Services::Sign->SignedCount, 1);
    EXPECT_FALSE(sign->btns->ActiveSelf());
}

TEST_F(DailyDialogsTest, AVideoEndingAfterTheDialogClosedStillSignsInThroughTheService) {
    ASSERT_NE(Boot(), nullptr);
    Run(0.5f);
    ui::SignDialog* sign = Top<ui::SignDialog>();
    ASSERT_NE(sign, nullptr);
    ASSERT_TRUE(Click(sign->node()->FindChild("Panel/Btns/Double")));
    Close();
    Run(0.5f);
    // The dialog has closed, so the reward cannot rely on it and the outcome is read from the
    // services.
    AnswerLastVideo(R"({"Status":true})");
    EXPECT_EQ(Coins(), 2 * kDay1Coins);
    EXPECT_EQ(game::Services::Sign->SignedCount, 1);
    EXPECT_TRUE(game::Services::Sign->AlreadyGet());
}

TEST_F(DailyDialogsTest, OpeningAfterADayRolloverWithDaySevenTakenOffersDayOne) {
    ASSERT_NE(Boot(), nullptr);
    Run(0.5f);
    Close();
    Run(0.5f);
    // Day 7 was taken yesterday while the game stayed open.
    kitbase::security::PlayerPrefsAES::SetLong(game::SignService::kLastSignKey,
                                               clock_->NowUnixSeconds() - 12 * 3600);
    // The time stored above must fall on the previous day: with days changing at midnight, twelve
    // hours back does so only while the fixture's clock stands before noon.
    kitbase::security::PlayerPrefsAES::SetInt(game::SignService::kCountKey, 7);
    // The values went straight into the store, so the service has to read them again before the
    // dialog asks it for today's item.
    game::Services::Sign->Load();
    ASSERT_TRUE(Click(Find("Top/SignBtn")));
    Run(0.5f);
    ui::SignDialog* sign = Top<ui::SignDialog>();
    ASSERT_NE(sign, nullptr);
    EXPECT_EQ(sign->TodayItem(), sign->Items()[0].Get());
    for (const auto& item : sign->Items()) EXPECT_FALSE(item->tickObj->ActiveSelf());
    EXPECT_TRUE(sign->btns->ActiveSelf());
    ASSERT_TRUE(Click(sign->node()->FindChild("Panel/Btns/Sign")));
    EXPECT_EQ(Coins(), kDay1Coins);
    // The count starts over at 1 after a full week and does not go on to 8.
    EXPECT_EQ(game::Services::Sign->SignedCount, 1);
}

TEST_F(DailyDialogsTest, TheWheelTurnsOntoItsSectorPaysThePrizeAndRests) {
    ASSERT_NE(Boot(), nullptr);
    Run(0.5f);
    Close();
    Run(0.5f);
    ASSERT_TRUE(Click(Find("Top/SpinBtn")));
    Run(0.5f);
    ui::SpinDialog* spin = Top<ui::SpinDialog>();
    ASSERT_NE(spin, nullptr);
    // Fixes the sector by ignoring the argument and returning a constant. It must be set before
    // the video is answered, since the turn starts then.
    spin->draw = [](int) { return kDrawForPrize3; };
    EXPECT_EQ(spin->spinCountText->text, "Spins today: 5/5");
    // Children count from 0, so index 2 is the third sector, the one the fixed draw lands on.
    EXPECT_EQ(spin->bg->GetChild(2)->FindChild("Amount")->GetComponent<engine::Text>()->text,
              "x100");
    ASSERT_TRUE(spin->btn->ActiveSelf());
    ASSERT_TRUE(Click(spin->btn.Get()));
    // Checked through the hierarchy, so a hidden parent counts as hiding the button.
    EXPECT_FALSE(spin->btn->ActiveInHierarchy());  // the video is pending
    spin->OnAdClick();
    EXPECT_EQ(Videos(), 1u);
    AnswerLastVideo(R"({"Status":true})");
    EXPECT_TRUE(spin->IsTurning());
    // The turn is counted as the wheel starts, while the coins come only once it stops: they are
    // still 0 a second later.
    EXPECT_EQ(SpinsToday(), 1);
    spin->OnCloseClick();  // ignored while the wheel turns
    Run(1.0f);
    EXPECT_EQ(Top<ui::SpinDialog>(), spin);
    EXPECT_EQ(Coins(), 0);
    // 4.2 s after the turn began, by which time the wheel has stopped and paid.
    Run(3.2f);
    EXPECT_FALSE(spin->IsTurning());
    // The rotation is not wrapped at 360: 1950 is five whole turns, 1800, and 150 degrees more.
    EXPECT_FLOAT_EQ(spin->bg->localRotation, -1950.0f);
    EXPECT_EQ(Coins(), kPrize3Coins);
    EXPECT_EQ(Tip(), "You got 100 coins!");
    EXPECT_FALSE(game::Services::Spin->CanSpin());
    EXPECT_FALSE(spin->btn->ActiveSelf());
    // The label that showed the turns left now counts down the rest. Thirty minutes are 1800 s, so
    // the 1801 s below pass its end, in half-second steps to keep the number of frames low.
    EXPECT_EQ(spin->spinCountText->text, "00:30:00");
    // When the rest ends the button comes back while the dialog is open.
    Run(1801.0f, 0.5f);
    EXPECT_TRUE(game::Services::Spin->CanSpin());
    EXPECT_TRUE(spin->btn->ActiveSelf());
    EXPECT_EQ(spin->spinCountText->text, "Spins today: 4/5");
    spin->OnCloseClick();
    Run(0.5f);
    EXPECT_EQ(Top<ui::SpinDialog>(), nullptr);
}

TEST_F(DailyDialogsTest, AtTheDailyLimitTheButtonHidesAndATapShowsTheLimit) {
    ASSERT_NE(Boot(), nullptr);
    Run(0.5f);
    Close();
    // Uses up the day's turns before the dialog opens, so it has to show the limit from the start.
    game::Services::Today->SetValue(game::TodayType::SpinCount, game::MiscConfig::SpinCount);
    ui::SpinDialog::Show();
    Run(0.5f);
    ui::SpinDialog* spin = Top<ui::SpinDialog>();
    ASSERT_NE(spin, nullptr);
    EXPECT_FALSE(spin->btn->ActiveSelf());
    EXPECT_EQ(spin->spinCountText->text, "Spins today: 0/5");
    // The button is hidden, so the handler is called directly: it answers with the tip and asks
    // for no video.
    spin->OnAdClick();
    EXPECT_EQ(Tip(), "No spins left today, come back tomorrow!");
    EXPECT_EQ(Videos(), 0u);
}

TEST_F(DailyDialogsTest, AVideoEndingAfterTheWheelClosedUsesTheTurnAndWinsNothing) {
    ASSERT_NE(Boot(), nullptr);
    Run(0.5f);
    Close();
    ui::SpinDialog::Show();
    Run(0.5f);
    ui::SpinDialog* spin = Top<ui::SpinDialog>();
    ASSERT_NE(spin, nullptr);
    // The raw pointer may dangle once the dialog has closed. The Ref tests false when its target
    // is gone, which the last check relies on.
    engine::Ref<ui::SpinDialog> closed(spin);
    ASSERT_TRUE(Click(spin->btn.Get()));
    spin->OnCloseClick();
    Run(0.5f);
    AnswerLastVideo(R"({"Status":true})");
    // Longer than the 4.2 s in which a full turn ends and pays in the test above, so a prize would
    // have arrived by now.
    Run(5.0f);
    EXPECT_EQ(SpinsToday(), 1);
    EXPECT_EQ(Coins(), 0);
    // The turn was spent, but no rest began, so the player can spin again at once.
    EXPECT_TRUE(game::Services::Spin->CanSpin());
    EXPECT_TRUE(!closed || !closed->IsTurning());
}

TEST_F(DailyDialogsTest, TheDimLayerSpeltAlphaBGIsTheSameTemplate) {
    auto a = engine::Template::Load("UI/AlphaBG");
    auto b = engine::Template::Load("UI/AlphaBg");
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(a->Name(), b->Name());
}

}  // namespace
}  // namespace menu_test
