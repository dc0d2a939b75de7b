/*
 * Checks the player profile: its defaults, its stored form, and the limits on levels, stars, items
 * and the piggy bank. Tests load a profile with a level count, change it, and then look at its
 * fields, at the stored text or at a second profile loaded from the same store. That second
 * profile shares nothing with the first but the store, so it proves what was really written. Load
 * must come first, since it sizes the list of stars.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/util/Utils.h"
#include "game/services/CommonService.h"
#include "game/services/Item.h"
#include "json/JObject.h"
#include "tests/game/services/ServicesFixture.h"

namespace {

using game::CommonService;
using game::ItemType;

class ProfileTest : public services_test::ServicesFixture {};

TEST_F(ProfileTest, AFreshInstallAndItsSavedForm) {
    CommonService profile;
    profile.Load(3);
    EXPECT_EQ(profile.Level, 1);
    EXPECT_EQ(profile.GetItemAmount(ItemType::Coin), 0);
    EXPECT_EQ(profile.GetItemAmount(ItemType::Tips), 5);
    EXPECT_EQ(profile.GetItemAmount(ItemType::Refresh), 5);
    EXPECT_EQ(profile.GetItemAmount(ItemType::Revoke), 5);
    EXPECT_FALSE(profile.GuideDone);
    profile.Save();
    // The text is compared whole, so key names and their order are part of the saved form. The
    // keys "1" to "3" hold the stars of the three levels passed to Load.
    EXPECT_EQ(Stored("CommonInfo"),
              R"({"Level":1,"GiftBox":false,"Money":0,"WatchNum":0,"1":0,"2":0,"3":0,)"
              R"("None":0,"Coin":0,"Tips":5,"Refresh":5,"Revoke":5})");
}

TEST_F(ProfileTest, RoundTripOfCommonInfo) {
    CommonService a;
    a.Load(3);
    // Winning level 1 opens level 2 and winning level 2 opens level 3; the stars add up to 3 + 1 =
    // 4.
    a.SetLevel(1, 3);
    a.SetLevel(2, 1);
    a.ChangeItemAmount(ItemType::Coin, 250);
    a.ChangeItemAmount(ItemType::Tips, -2);
    a.GiftBox = true;
    a.Money = 40;
    a.SetWatchNum();
    a.Save();
    CommonService b;
    b.Load(3);
    EXPECT_EQ(b.Level, 3);
    EXPECT_EQ(b.TotalStar, 4);
    EXPECT_TRUE(b.GiftBox);
    EXPECT_EQ(b.Money, 40);
    EXPECT_EQ(b.WatchNum, 1);
    EXPECT_EQ(b.GetItemAmount(ItemType::Coin), 250);
    EXPECT_EQ(b.GetItemAmount(ItemType::Tips), 3);
    ASSERT_EQ(b.LeveInfos().size(), 3u);
    EXPECT_EQ(b.LeveInfos()[0].StarCount, 3);
    EXPECT_EQ(b.LeveInfos()[2].StarCount, 0);
}

TEST_F(ProfileTest, StoredValuesOfTheWrongKindOrOutOfRangeGiveSafeValues) {
    // Numbers below their range and texts in place of numbers or flags fall back one by one: level
    // 1, no gift box, no stars, no coins and the 5 tips of a fresh install.
    ui::Utils::SaveJson("CommonInfo", kitbase::json::JObject{{"Level", -3},
                                                             {"GiftBox", "yes"},
                                                             {"2", -4},
                                                             {"Coin", -10},
                                                             {"Tips", "many"},
                                                             {"Money", 2147483647}});
    CommonService p;
    p.Load(3);
    EXPECT_EQ(p.Level, 1);
    EXPECT_FALSE(p.GiftBox);
    EXPECT_EQ(p.TotalStar, 0);
    EXPECT_EQ(p.GetItemAmount(ItemType::Coin), 0);
    EXPECT_EQ(p.GetItemAmount(ItemType::Tips), 5);
    p.ChangeItemAmount(ItemType::Coin, 2147483647);
    p.ChangeItemAmount(ItemType::Coin, 5);  // saturates instead of wrapping
    EXPECT_EQ(p.GetItemAmount(ItemType::Coin), 2147483647);
    // With three levels the highest stored level accepted is 4, one past the last, which is where
    // winning level 3 leads.
    ui::Utils::SaveJson("CommonInfo", kitbase::json::JObject{{"Level", 99}});
    p.Load(3);
    EXPECT_EQ(p.Level, 4);
}

TEST_F(ProfileTest, WinningLevelsRecordsTheBestStars) {
    struct Case {
        int level, star;
        int totalStar, next;
    };
    CommonService p;
    p.Load(10);
    p.Level = 5;
    // From level 5, a replay of level 3 adds 2 stars without moving the level, and winning 5 opens
    // 6. A worse replay of 3 changes nothing, a better one adds only the difference (3 - 2 = 1),
    // and level 15 is ignored because only ten exist.
    const Case steps[] = {{3, 2, 2, 5}, {5, 1, 3, 6}, {3, 1, 3, 6}, {3, 3, 4, 6}, {15, 3, 4, 6}};
    for (const Case& c : steps) {
        p.SetLevel(c.level, c.star);
        EXPECT_EQ(p.TotalStar, c.totalStar) << c.level << "/" << c.star;
        EXPECT_EQ(p.Level, c.next) << c.level << "/" << c.star;
    }
}

TEST_F(ProfileTest, ItemAmountsClampAndConsumptionIsAllOrNothing) {
    CommonService p;
    p.Load(3);
    std::vector<std::string> raised;
    const int coin = p.AddItemChange(ItemType::Coin, [&] { raised.push_back("coin"); });
    p.AddItemChange(ItemType::Tips, [&] { raised.push_back("tips"); });
    p.ChangeItemAmount(ItemType::Coin, 300);
    // Taking 500 from 300 stops at 0, and the listener is still told.
    p.ChangeItemAmount(ItemType::Coin, -500);
    EXPECT_EQ(p.GetItemAmount(ItemType::Coin), 0);
    EXPECT_EQ(raised, (std::vector<std::string>{"coin", "coin"}));
    // Uses up the 5 starting tips. This raises the tips listener too, so the list is cleared
    // before the refused spending is checked.
    p.ChangeItemAmount(ItemType::Tips, -5);
    raised.clear();
    bool result = true;
    p.ConsumeItem(ItemType::Tips, 1, [&](bool ok) { result = ok; });
    EXPECT_FALSE(result);
    EXPECT_TRUE(raised.empty());
    // Set back to true so that the false below can only come from this second call.
    result = true;
    p.ConsumeItem(ItemType::Tips, -3, [&](bool ok) { result = ok; });  // no grant by spending
    EXPECT_FALSE(result);
    EXPECT_EQ(p.GetItemAmount(ItemType::Tips), 0);
    p.RemoveItemChange(ItemType::Coin, coin);
    game::Item(ItemType::Coin, 7).GetThis();  // no profile in the registry: nothing
    p.ChangeItemAmount(ItemType::Coin, 1);
    EXPECT_TRUE(raised.empty());
    EXPECT_EQ(game::Item::GetIcon(ItemType::Revoke), "i_item_104");
    EXPECT_FALSE(game::Item::FromJson(kitbase::json::JObject{{"ItemId", 999}, {"Amount", 1}}));
}

// Each successful draw adds 5 coins and raises one event, so 500 / 5 = 100 successes fill the
// bank. The 2000 draws leave ample room for chance, and draws on a full bank must report no
// growth.
TEST_F(ProfileTest, ThePiggyBankFillsAtRandomAndNeverBeyondItsCapacity) {
    CommonService p;
    p.Load(3);
    int filled = 0, draws = 2000;
    for (int i = 0; i < draws; ++i) {
        const size_t before = events.size();
        const bool grew = p.SetMoney();
        EXPECT_EQ(events.size() - before, grew ? 1u : 0u);
        if (grew) {
            ++filled;
            EXPECT_EQ(events.back(), "AddPigMoney");
        }
        EXPECT_LE(p.Money, 500);
    }
    EXPECT_EQ(p.Money, 500);  // Level2 of the table
    EXPECT_EQ(filled, 100);   // 5 coins a time
    // A full step from 498 would give 503; the last one must be cut to 500.
    p.Money = 498;
    for (int i = 0; i < 100 && p.Money < 500; ++i) p.SetMoney();
    EXPECT_EQ(p.Money, 500);
}

// Save is not called here: the flag has its own key, so a second profile sees it without
// CommonInfo being written.
TEST_F(ProfileTest, TheGuideFlagIsStoredApartAtOnce) {
    CommonService p;
    p.Load(3);
    p.SetGuideState();
    EXPECT_TRUE(p.GuideDone);
    EXPECT_TRUE(kitbase::security::PlayerPrefsAES::GetBool("GuideDone", false));
    CommonService q;
    q.Load(3);
    EXPECT_TRUE(q.GuideDone);
}

}  // namespace
