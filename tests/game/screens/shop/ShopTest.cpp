// The shop and the reward dialogs: coins spent through the profile's check-and-spend, the prop
// offer after an empty-handed shop, videos asked once and rewarded only to their own dialog, the
// level hold given back as it was found, gifts and the treasure box paid once.

#include <string>
#include <vector>

#include "framework/security/PlayerPrefsAES.h"
#include "game/screens/board/PauseDialog.h"
#include "game/screens/shop/BuyItemDialog.h"
#include "game/screens/shop/ItemIcon.h"
#include "game/screens/shop/RewardDialogs.h"
#include "game/screens/shop/ShopDialog.h"
#include "game/screens/shop/ShopRules.h"
#include "tests/game/screens/ScreensFixture.h"

namespace {

using game::ItemType;
using game::ShopRules;

// Base for the shop tests: each opener shows a dialog through its static Show, steps the game, and
// returns what is then on top, so a test always works on a dialog that has had time to appear.
class ShopTest : public screens_test::ScreensFixture {
  protected:
    // Without the step the dialog might not be on top yet. The result is null when no shop is on
    // top. With the default None the shop came for no particular prop, so closing it unbought
    // raises no offer.
    game::ShopDialog* OpenShop(ItemType type = ItemType::None) {
        game::ShopDialog::Show(type);
        Step(0.1f);
        return Top<game::ShopDialog>();
    }
    game::BuyItemDialog* OpenOffer(ItemType type) {
        game::BuyItemDialog::Show(type);
        Step(0.1f);
        return Top<game::BuyItemDialog>();
    }
    int Price(ItemType type) { return Data()->GetItemCost(type); }
};

TEST_F(ShopTest, APurchaseNeedsThePriceAndAddsTheEntrysOwnAmount) {
    game::Services::Common->Level = 5;
    // One coin short is refused, the exact price is enough, and a surplus of 30 is left over after
    // paying.
    struct Case {
        int coinsOverPrice;
        bool bought;
    } cases[] = {{-1, false}, {0, true}, {30, true}};
    for (const Case& c : cases) {
        auto* shop = OpenShop();
        ASSERT_NE(shop, nullptr);
        // Entries give different amounts: each purchase adds its own entry's.
        shop->ProP[0]->buyNum = 5;
        shop->ProP[1]->buyNum = 2;
        shop->ProP[2]->buyNum = 7;
        const int price = Price(ItemType::Tips);
        SetItems(ItemType::Coin, price + c.coinsOverPrice);
        // Starting from 1, the second entry gives 1 + 2 = 3. Using the first or third entry's
        // amount by mistake would give 6 or 8.
        SetItems(ItemType::Tips, 1);
        shop->OnTipsClick();
        EXPECT_EQ(Items(ItemType::Tips), c.bought ? 3 : 1) << c.coinsOverPrice;
        // A purchase leaves only the surplus, 0 or 30. A refusal leaves the balance at price - 1,
        // so nothing is taken before the check succeeds.
        EXPECT_EQ(Items(ItemType::Coin), c.bought ? c.coinsOverPrice : price + c.coinsOverPrice);
        // The dialog keeps its own coin number and label, and both have to match the profile after
        // a refusal as well as after a purchase.
        EXPECT_EQ(shop->Coin, Items(ItemType::Coin));
        EXPECT_EQ(shop->CoinText->text, std::to_string(Items(ItemType::Coin)));
        EXPECT_EQ(ShownTip(), T(c.bought ? "SHOPDIALOG_BUYPORP" : "PIGGYBANKDIALOG_TAKEOUT_3"));
        // Close and let the shop go before the next case, so that Top finds the newly opened one.
        shop->OnCloseClick();
        Step(0.5f);
    }
    // Two of the three cases buy, so a refused attempt is not counted.
    EXPECT_EQ(StatCount("Buy_Seek_Rune"), 2);
    // The parameter key is "LV" plus the level being played. Here no board is running, so it is
    // LV0 although Common->Level is 5.
    EXPECT_EQ(Stats().back().parameters["LV0"].AsInt(), 1) << "no level in play";
}

TEST_F(ShopTest, EachPropIsOfferedFromItsUnlockLevel) {
    // The thresholds are 2 for undo, 3 for hint and 4 for shuffle. Level 40 checks that nothing
    // closes again later on.
    struct Case {
        int level;
        bool shuffle, hint, undo;
    } cases[] = {{1, false, false, false},
                 {2, false, false, true},
                 {3, false, true, true},
                 {4, true, true, true},
                 {40, true, true, true}};
    for (const Case& c : cases) {
        game::Services::Common->Level = c.level;
        auto* shop = OpenShop();
        ASSERT_NE(shop, nullptr);
        // The entries have a fixed order: shuffle, hint, undo. Reordering them would break both
        // this test and the purchase test, which buys hints from index 1.
        EXPECT_EQ(shop->ProP[0]->node()->ActiveSelf(), c.shuffle) << c.level;
        EXPECT_EQ(shop->ProP[1]->node()->ActiveSelf(), c.hint) << c.level;
        EXPECT_EQ(shop->ProP[2]->node()->ActiveSelf(), c.undo) << c.level;
        shop->OnCloseClick();
        Step(0.5f);
    }
}

TEST_F(ShopTest, OnTheBoardTheShopCountsTheLevelAndOffersThePropItCameForUnbought) {
    Play(5);
    SetItems(ItemType::Coin, 1000);
    auto* shop = OpenShop(ItemType::Revoke);
    ASSERT_NE(shop, nullptr);
    // The open shop holds the running level, which shows as IsGameStart being false.
    EXPECT_FALSE(Data()->IsGameStart());
    shop->OnRevokeClick();
    EXPECT_EQ(Stats().back().id, "Buy_Back_Rune");
    // With a board in play the key carries its level, 5, instead of the 0 used from the home
    // screen.
    EXPECT_EQ(Stats().back().parameters["LV5"].AsInt(), 1);
    shop->OnCloseClick();  // bought: no offer
    Step(0.5f);
    EXPECT_EQ(Top<game::BuyItemDialog>(), nullptr);
    EXPECT_TRUE(Data()->IsGameStart());

    // The same path without a purchase: closing now has to bring up the offer for the prop the
    // shop was opened for.
    shop = OpenShop(ItemType::Tips);
    shop->OnCloseClick();
    Step(0.5f);
    auto* offer = Top<game::BuyItemDialog>();
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(offer->_itemType, ItemType::Tips);
    EXPECT_EQ(StatCount("Ad_GetRune"), 1);
    EXPECT_EQ(offer->itemDesLabel->text, T("ItemDes_102"));
    EXPECT_FLOAT_EQ(offer->itemIcon->node()->sizeDelta.x, game::BuyItemDialog::kIconWidth);
    // The hold passes from the shop to the offer, so the level must not run between the two
    // dialogs.
    EXPECT_FALSE(Data()->IsGameStart());
}

TEST_F(ShopTest, TheOfferSellsThreeForItsPriceAndStaysOpen) {
    // The values sit on both sides of the offer's price: 119 coins are refused and kept, 120 buy
    // three and leave 0.
    struct Case {
        int coins;
        bool bought;
    } cases[] = {{119, false}, {120, true}};
    for (const Case& c : cases) {
        auto* offer = OpenOffer(ItemType::Refresh);
        ASSERT_NE(offer, nullptr);
        SetItems(ItemType::Coin, c.coins);
        SetItems(ItemType::Refresh, 0);
        offer->OnCoinClick();
        EXPECT_EQ(Items(ItemType::Refresh), c.bought ? 3 : 0) << c.coins;
        EXPECT_EQ(Items(ItemType::Coin), c.bought ? 0 : c.coins);
        EXPECT_EQ(ShownTip(),
                  T(c.bought ? "UI_BUYITEMDIALOG_ONCOINCLICK" : "UI_BUYITEMDIALOG_ONCOINCLICK_1"));
        Step(0.5f);
        // The same pointer shows that this is still the first dialog, not a new one opened in its
        // place. Only the video path closes it after a reward.
        EXPECT_EQ(Top<game::BuyItemDialog>(), offer) << "stays open";
        offer->OnCloseClick();
        Step(0.5f);
    }
}

TEST_F(ShopTest, AnOfferVideoIsAskedOnceAndRewardsOnlyItsOpenDialog) {
    Play(5);
    VideosReady();
    SetItems(ItemType::Tips, 0);
    auto* offer = OpenOffer(ItemType::Tips);
    ASSERT_NE(offer, nullptr);
    offer->OnVideoGetClick();
    offer->OnVideoGetClick();  // a second tap while the video plays
    EXPECT_EQ(VideoCount(), 1);
    // This flag is what makes the second tap do nothing. It has to be cleared on every outcome, or
    // the button would stay dead after an unfinished video.
    EXPECT_TRUE(offer->VideoInFlight());
    // Not watched to the end: nothing, and the button asks again.
    host_->Respond(std::stoi(host_->CallsOf("showVideoAds").at(0).args.at(2)),
                   R"({"Status":false})", screens_test::Mode::AtOnce);
    Step(0.1f);
    EXPECT_FALSE(offer->VideoInFlight());
    EXPECT_EQ(Items(ItemType::Tips), 0);
    EXPECT_EQ(Top<game::BuyItemDialog>(), offer);
    offer->OnVideoGetClick();
    EXPECT_EQ(VideoCount(), 2);
    // The argument is the zero-based number of the request, so 1 answers the second video.
    FinishVideo(1);
    Step(0.5f);
    // A video gives one prop, while the coin button gives three.
    EXPECT_EQ(Items(ItemType::Tips), 1);
    EXPECT_EQ(Top<game::BuyItemDialog>(), nullptr);
    EXPECT_EQ(StatCount("Ad_GetRune"), 2);  // Open, AdReceive
    EXPECT_TRUE(Data()->IsGameStart());

    // A reward arriving after its dialog was closed does nothing: the board stays on top.
    offer = OpenOffer(ItemType::Tips);
    // This third request is still unanswered when the dialog closes on the next line.
    offer->OnVideoGetClick();
    offer->OnCloseClick();
    Step(0.5f);
    // The comma expression shows the dialog, steps, and then takes the pointer, in that order.
    auto* pause = (game::PauseDialog::Show(true), Step(0.1f), Top<game::PauseDialog>());
    ASSERT_NE(pause, nullptr);
    // Answers the request whose dialog is gone. The count must stay at 1 and the pause dialog, now
    // on top, must not be closed in its place.
    FinishVideo(2);
    Step(0.5f);
    EXPECT_EQ(Items(ItemType::Tips), 1);
    EXPECT_EQ(Top<game::PauseDialog>(), pause) << "the late reward closed another dialog";
}

TEST_F(ShopTest, ADialogGivesBackTheHoldItFound) {
    // From the home screen no level clock starts.
    ASSERT_FALSE(Data()->IsGameStart());
    OpenShop()->OnCloseClick();
    Step(0.5f);
    EXPECT_FALSE(Data()->IsGameStart());
    game::GetCoinDialog::Show();
    Step(0.1f);
    Top<game::GetCoinDialog>()->OnCloseClick();
    Step(0.5f);
    EXPECT_FALSE(Data()->IsGameStart());

    // Over the pause dialog the level stays held until the pause closes.
    Play(3);
    game::PauseDialog::Show(false);
    Step(0.1f);
    auto* pause = Top<game::PauseDialog>();
    ASSERT_NE(pause, nullptr);
    OpenShop()->OnCloseClick();
    Step(0.5f);
    EXPECT_EQ(Top<game::PauseDialog>(), pause);
    // The shop found the level already held by the pause dialog, so closing it restores that state
    // rather than starting the clock.
    EXPECT_FALSE(Data()->IsGameStart());
    pause->OnResumeClick();
    Step(0.5f);
    ASSERT_TRUE(Data()->IsGameStart());

    // The coin dialog over the shop (its video button holds and releases too) leaves the
    // shop holding the level.
    auto* shop = OpenShop();
    game::GetCoinDialog::Show();
    Step(0.1f);
    Top<game::GetCoinDialog>()->OnCloseClick();
    Step(0.5f);
    EXPECT_EQ(Top<game::ShopDialog>(), shop);
    // The coin dialog found false and gives back false. If it set true on closing, the level would
    // run behind the shop.
    EXPECT_FALSE(Data()->IsGameStart());
    shop->OnCloseClick();
    Step(0.5f);
    // The shop was opened over a running level, so closing it last gives back true.
    EXPECT_TRUE(Data()->IsGameStart());
}

TEST_F(ShopTest, TheTreasureBoxFillsOverTenLevelsAndPaysOncePerBox) {
    // Progress follows the finished levels, level - 1, in boxes of ten: level 11 gives a full 10
    // and level 12 starts again at 1. A level past the total counts as the total, so 35 of 30
    // gives 9 and 40 of 31 gives 10. Level 0 gives 0.
    struct Case {
        int level, total, progress;
    } cases[] = {{1, 30, 0},   {2, 30, 1},  {10, 30, 9},  {11, 30, 10}, {12, 30, 1},
                 {21, 30, 10}, {35, 30, 9}, {40, 31, 10}, {0, 30, 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(ShopRules::TreasureProgress(c.level, c.total), c.progress)
            << c.level << "/" << c.total;
    }
    // The third argument is the level of the last claim. A full box at 11 is due until 11 is
    // claimed, 21 is due again after that, and 12 is not due because its box has only begun.
    EXPECT_TRUE(ShopRules::TreasureDue(11, 30, 0));
    EXPECT_FALSE(ShopRules::TreasureDue(11, 30, 11));
    EXPECT_TRUE(ShopRules::TreasureDue(21, 30, 11));
    EXPECT_FALSE(ShopRules::TreasureDue(12, 30, 0));

    SetItems(ItemType::Coin, 0);
    // The second round shows the same box again. The coins are set to 0 only before the loop, so
    // an unchanged kCoins proves that neither the second tap nor the second dialog paid.
    for (int round = 0; round < 2; ++round) {
        game::ReceiveBoxDialog::Show(11);
        Step(0.1f);
        auto* box = Top<game::ReceiveBoxDialog>();
        ASSERT_NE(box, nullptr);
        box->OnReceiveClick();
        box->OnReceiveClick();
        Step(0.5f);
        EXPECT_EQ(Top<game::ReceiveBoxDialog>(), nullptr);
        EXPECT_EQ(Items(ItemType::Coin), game::ReceiveBoxDialog::kCoins) << round;
    }
    // The claim is stored as the level itself, the value that makes TreasureDue(11, 30, 11) false.
    EXPECT_EQ(
        kitbase::security::PlayerPrefsAES::GetIntOrDefault(game::ReceiveBoxDialog::kClaimedKey, 0),
        11);
}

TEST_F(ShopTest, GiftSlotsShowTheFirstGiftsAndTheVideoGrantsThemOnce) {
    // Two gifts leave two slots empty, six gifts fill only the four slots there are, and a table
    // that is valid JSON but not a list shows none.
    struct Case {
        const char* table;
        size_t shown;
    } cases[] = {
        {R"([{"ItemId":101,"Amount":50},{"ItemId":102,"Amount":2}])", 2},
        {R"([{"ItemId":101,"Amount":1},{"ItemId":102,"Amount":1},{"ItemId":103,"Amount":1},
             {"ItemId":104,"Amount":1},{"ItemId":101,"Amount":1},{"ItemId":102,"Amount":1}])",
         4},
        {R"({"not":"a list"})", 0},
    };
    for (const Case& c : cases) {
        // The table has to be in place before Show, since each case expects its dialog to reflect
        // the file just written.
        dir_.Write("assets/GiftData.json", c.table);
        game::GiftDialog::Show();
        Step(0.1f);
        auto* gift = Top<game::GiftDialog>();
        ASSERT_NE(gift, nullptr);
        ASSERT_EQ(gift->items.size(), 4u);
        for (size_t i = 0; i < gift->items.size(); ++i)
            EXPECT_EQ(gift->items[i]->node()->ActiveSelf(), i < c.shown) << c.table << i;
        gift->OnCloseClick();
        Step(0.5f);
    }

    // The last case left a table that is not a list, so a usable one is written before the video
    // part.
    dir_.Write("assets/GiftData.json", R"([{"ItemId":101,"Amount":50},{"ItemId":102,"Amount":2}])");
    VideosReady();
    SetItems(ItemType::Coin, 0);
    SetItems(ItemType::Tips, 0);
    game::GiftDialog::Show();
    Step(0.1f);
    auto* gift = Top<game::GiftDialog>();
    gift->OnVideoClick();
    gift->OnVideoClick();
    EXPECT_EQ(VideoCount(), 1);
    FinishVideo(0);
    Step(0.5f);
    EXPECT_TRUE(game::Services::Common->GiftBox);
    auto* got = Top<game::GetItemDialog>();
    ASSERT_NE(got, nullptr);
    EXPECT_EQ(got->Granted().size(), 2u);
    EXPECT_EQ(got->gridParent->ChildCount(), 2);
    // The gifts are already paid while the result dialog is open: 50 coins for item 101 and 2
    // hints for item 102. Closing it below must not add them again.
    EXPECT_EQ(Items(ItemType::Coin), 50);
    EXPECT_EQ(Items(ItemType::Tips), 2);
    got->OnCloseClick();
    Step(0.5f);
    EXPECT_EQ(Items(ItemType::Coin), 50);
}

TEST_F(ShopTest, ABoardPropShowsItsCountAndAPlusWhenNoneIsLeft) {
    Play(5);
    engine::Node* count = Board()->node()->FindChild("Props/Tip/Body/Count");
    ASSERT_NE(count, nullptr);
    auto* amount =
        Board()->node()->FindChild("Props/Tip/Body/Counter")->GetComponent<game::ItemAmount>();
    ASSERT_NE(amount, nullptr);
    // Going from 3 to 0 and back to 1 checks that the plus appears and also disappears again.
    for (int n : {3, 0, 1}) {
        SetItems(ItemType::Tips, n);
        EXPECT_EQ(amount->amountText->text, std::to_string(n));
        EXPECT_EQ(count->FindChild("Plus")->ActiveSelf(), n <= 0) << n;
    }
}

TEST_F(ShopTest, ABoardPropShowsALockBelowTheLevelItIsOfferedFrom) {
    // The same thresholds as in the shop. A change to one side only would let a player meet a prop
    // that the other still locks.
    struct Case {
        int level;
        bool undo, hint, shuffle;
    } cases[] = {{1, false, false, false}, {3, true, true, false}, {4, true, true, true}};
    for (const Case& c : cases) {
        Play(c.level);
        const std::pair<const char*, bool> props[] = {
            {"Undo", c.undo}, {"Tip", c.hint}, {"Shuffle", c.shuffle}};
        for (const auto& [name, open] : props) {
            engine::Node* body = Board()->node()->FindChild(std::string("Props/") + name + "/Body");
            ASSERT_NE(body, nullptr);
            // Lock and count exclude each other: a closed prop shows only the lock, an open one
            // only its count.
            EXPECT_EQ(body->FindChild("Lock")->ActiveSelf(), !open) << c.level << " " << name;
            EXPECT_EQ(body->FindChild("Count")->ActiveSelf(), open) << c.level << " " << name;
        }
        // Leave the board, so that the next Play builds its props for the new level.
        game::GameController::GoHome();
        Step(0.1f);
    }
}

}  // namespace
