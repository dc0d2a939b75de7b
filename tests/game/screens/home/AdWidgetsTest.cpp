// The ad widgets over the scripted host: the coin button's reward and its hold on the level,
// the native ad following its view on the stack, the remove-ads button and dialog.

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Template.h"
#include "engine/ui/Image.h"
#include "game/puzzle/DataController.h"
#include "game/screens/ads/AdButton.h"
#include "game/screens/ads/NativeAds.h"
#include "game/screens/ads/NoAdBtn.h"
#include "game/screens/ads/NoAdDialog.h"
#include "game/services/Timer.h"
#include "tests/game/screens/MenuFixture.h"

namespace menu_test {
namespace {

using engine::Node;

// Clicks ad buttons on the home screen and plays the host's part in answering them. A click makes
// the widget send a request, which the host records; the test then answers the latest request and
// checks coins, events, level holds and what is left on the menu stack. The host's record grows
// through a whole test, so the expected call counts are running totals. Dialogs still open after a
// case are closed by the test, so that the next case starts from the home page.
class AdWidgetsTest : public MenuFixture {
  protected:
    void SetUp() override {
        MenuFixture::SetUp();
        Boot();
        // A fatal failure in SetUp keeps the test body from running, so the tests can use the menu
        // without checking it again.
        ASSERT_NE(ui::ModMenu::Ins(), nullptr);
    }
    // A dialog over the home screen with an ad button, as the coin dialogs hold one.
    ui::AdButton* OpenCoinDialog(bool openDialog, bool close) {
        // The flags are copied into the template, which can outlive this call's parameters.
        auto tpl = std::make_shared<engine::CodeTemplate>("CoinDialog", [=](Node* root) {
            Node* button = Node::Create("AdButton", root);
            button->sizeDelta = {200, 100};
            button->AddComponent<engine::Image>();
            auto* ad = button->AddComponent<ui::AdButton>();
            ad->openDialog = openDialog;
            ad->close = close;
            ad->local = "coinDialog";
        });
        // The group is kept in the fixture because the tests close the dialog through it and ask
        // the menu whether it is still there.
        group_ = ui::ModMenu::Ins()->UIStack::Overlay(std::vector<kitbase::ui::Prefab>{tpl});
        return group_->items.front().instance->FindChild("AdButton")->GetComponent<ui::AdButton>();
    }
    void AnswerLastVideo(const char* result) {
        const auto calls = host_->CallsOf("showVideoAds");
        // A failed assert here leaves just this helper; the calling test goes on to its own
        // checks.
        ASSERT_FALSE(calls.empty());
        // The third argument of the request is the callback's number as text, and the answer must
        // carry the same number to reach the button that asked. Two frames then pass, so that what
        // the answer sets off is finished before the checks.
        host_->Respond(std::stoi(calls.back().args.at(2)), result, Mode::AtOnce);
        Step();
        Step();
    }
    int Coins() { return game::Services::Common->GetItemAmount(game::ItemType::Coin); }
    std::vector<std::string> GetCoinEvents() {
        std::vector<std::string> out;
        // The second argument is the event's name and the third its JSON data; other events are
        // skipped.
        for (const auto& r : host_->CallsOf("reportEvent")) {
            if (r.args.at(1) == "Ad_GetCoin") out.push_back(r.args.at(2));
        }
        return out;
    }

    kitbase::ui::UIGroupPtr group_;
};

TEST_F(AdWidgetsTest, ACompletedVideoClosesItsDialogAndGivesTheCoins) {
    // With a reward of 0 a paid and an unpaid video would leave the same balance, and the
    // comparison below would prove nothing.
    ASSERT_GT(game::MiscConfig::AdToCoin, 0);
    struct Case {
        const char* result;
        bool rewarded;
    } cases[] = {{R"({"Status":false})", false}, {R"({"Status":true})", true}};
    // The refused video goes first: the events add up over both cases, so the expected count is 0
    // and then 1.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.result);
        const int coins = Coins();
        ui::AdButton* button = OpenCoinDialog(false, true);
        ASSERT_TRUE(Click(button->node()));
        AnswerLastVideo(c.result);
        EXPECT_EQ(Coins() - coins, c.rewarded ? game::MiscConfig::AdToCoin : 0);
        EXPECT_EQ(ui::ModMenu::Ins()->Contains(group_.get()), !c.rewarded);
        EXPECT_EQ(GetCoinEvents().size(), c.rewarded ? 1u : 0u);
        // After a refused video the dialog stays open for another try, so it is closed here before
        // the next case opens its own.
        if (ui::ModMenu::Ins()->Contains(group_.get())) group_->BackThis();
        Step();
    }
    EXPECT_EQ(GetCoinEvents(), std::vector<std::string>{R"({"coinDialog":1})"});
}

TEST_F(AdWidgetsTest, AVideoEndingAfterItsDialogClosedGivesNothing) {
    const int coins = Coins();
    ui::AdButton* button = OpenCoinDialog(false, true);
    ASSERT_TRUE(Click(button->node()));
    // The dialog goes while its request is still unanswered. The answer can still be sent, since
    // its number comes from the host's record and not from the button.
    group_->BackThis();
    Step();
    AnswerLastVideo(R"({"Status":true})");
    EXPECT_EQ(Coins(), coins);
    EXPECT_TRUE(GetCoinEvents().empty());
}

TEST_F(AdWidgetsTest, ASecondTapWhileTheVideoPlaysAsksForNothing) {
    const int coins = Coins();
    // This dialog doesn't close on a reward, so the same button is still there for the third
    // click.
    ui::AdButton* button = OpenCoinDialog(false, false);
    ASSERT_TRUE(Click(button->node()));
    ASSERT_TRUE(Click(button->node()));
    // The second click does land on the button, yet the host has seen one request; the button
    // waits for the answer before it asks again.
    EXPECT_EQ(host_->CallsOf("showVideoAds").size(), 1u);
    AnswerLastVideo(R"({"Status":true})");
    EXPECT_EQ(Coins() - coins, game::MiscConfig::AdToCoin);
    // Once it is over the button asks again.
    ASSERT_TRUE(Click(button->node()));
    EXPECT_EQ(host_->CallsOf("showVideoAds").size(), 2u);
}

TEST_F(AdWidgetsTest, TheButtonHoldsTheLevelAndKeepsAnEarlierHold) {
    game::DataController* data = game::DataController::Instance();
    struct Case {
        bool heldBefore;
        bool heldAfter;
    } cases[] = {{false, false}, {true, true}};
    for (const auto& c : cases) {
        // Passing false puts the level on hold before the dialog opens. In that case closing the
        // dialog must leave the hold in place, as the button didn't create it; in the other case
        // the button's own hold must go.
        data->SetGameStart(!c.heldBefore);
        OpenCoinDialog(true, false);
        EXPECT_TRUE(data->IsHeld(game::GateReason::Dialog));
        group_->BackThis();
        Step();
        EXPECT_EQ(data->IsHeld(game::GateReason::Dialog), c.heldAfter) << c.heldBefore;
    }
}

TEST_F(AdWidgetsTest, TheNativeAdFollowsItsViewOnTheStack) {
    auto tpl = std::make_shared<engine::CodeTemplate>("NativePage", [](Node* root) {
        Node* rect = Node::Create("AdRect", root);
        rect->sizeDelta = {600, 300};
        auto* ads = root->AddComponent<ui::NativeAds>();
        ads->rect = engine::Ref<Node>(rect);
    });
    auto blocker = std::make_shared<engine::CodeTemplate>("Dialog", [](Node*) {});
    // Counts the calls since the test began, so the expected numbers rise: show 1, hide 1, show 2,
    // hide 2.
    auto count = [&](const char* f) { return host_->CallsOf(f).size(); };
    auto page = ui::ModMenu::Ins()->UIStack::Overlay(std::vector<kitbase::ui::Prefab>{tpl});
    EXPECT_EQ(count("showNativeAds"), 1u);
    // The page is covered here, not closed, and that alone must hide the ad; uncovering it shows
    // the ad again.
    auto dialog = ui::ModMenu::Ins()->UIStack::Overlay(std::vector<kitbase::ui::Prefab>{blocker});
    EXPECT_EQ(count("hideNativeAds"), 1u);
    dialog->BackThis();
    EXPECT_EQ(count("showNativeAds"), 2u);
    page->BackThis();
    EXPECT_EQ(count("hideNativeAds"), 2u);
    EXPECT_EQ(count("showFloatAds"), 0u);
}

TEST_F(AdWidgetsTest, TheRemoveAdsButtonOpensTheDialogOnlyOutsideAPeriod) {
    Node* button = Find("Top/NoAdBtn");
    ASSERT_NE(button, nullptr);
    auto* noAd = button->GetComponent<ui::NoAdBtn>();
    // Stands for a running period. The click is accepted, but the home group stays on top because
    // no dialog opens.
    game::Services::Ad->RemoveAds = true;
    ASSERT_TRUE(Click(button));
    EXPECT_EQ(ui::ModMenu::Ins()->TopGroup(), ui::MainBoard::Group);
    // The countdown: shown with the time left, hidden when the period ends.
    noAd->TimeChange(65);
    EXPECT_TRUE(noAd->timeText->node()->ActiveSelf());
    EXPECT_EQ(noAd->timeText->text, "01:05");
    noAd->TimeChange(0);
    EXPECT_FALSE(noAd->timeText->node()->ActiveSelf());

    game::Services::Ad->RemoveAds = false;
    // Checked before the click as well, so that the true value afterwards can be put down to the
    // click.
    EXPECT_FALSE(game::Timer::IsDialogShow());
    ASSERT_TRUE(Click(button));
    EXPECT_TRUE(game::Timer::IsDialogShow());  // the dialog lies over the home page
    auto top = ui::ModMenu::Ins()->TopGroup();
    ASSERT_NE(top, ui::MainBoard::Group);
    // Fatal on a wrong size, because the next line reads the second item.
    ASSERT_EQ(top->items.size(), 2u);  // the dim layer and the dialog
    EXPECT_NE(top->items[1].instance->GetComponent<ui::NoAdDialog>(), nullptr);
}

TEST_F(AdWidgetsTest, AWatchedVideoStartsAPeriodAndClosesTheDialog) {
    struct Case {
        const char* result;
        bool period;
    } cases[] = {{R"({"Status":false})", false}, {R"({"Status":true})", true}};
    // The refused video comes first, while no period is running; the completed one then starts the
    // period that the end of the test relies on.
    for (const auto& c : cases) {
        ui::NoAdDialog::Show();
        // Taken before the answer, since a rewarded video removes the dialog and another group is
        // then on top.
        auto group = ui::ModMenu::Ins()->TopGroup();
        Node* watch = group->items[1].instance->FindChild("Content/WatchBtn");
        ASSERT_TRUE(Click(watch));
        AnswerLastVideo(c.result);
        EXPECT_EQ(game::Services::Ad->RemoveAds, c.period) << c.result;
        EXPECT_EQ(ui::ModMenu::Ins()->Contains(group.get()), !c.period) << c.result;
        if (ui::ModMenu::Ins()->Contains(group.get())) group->BackThis();
        Step();
    }
    // The running period counts down on the button.
    Run(1.1f);
    auto* noAd = Find("Top/NoAdBtn")->GetComponent<ui::NoAdBtn>();
    EXPECT_TRUE(noAd->timeText->node()->ActiveSelf());
}

}  // namespace
}  // namespace menu_test
