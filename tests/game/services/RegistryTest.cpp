/*
 * Checks how the registry creates the services, when it saves them and how it starts from damaged
 * or inconsistent data. Tests load the services, change them in memory, then run frames or switch
 * pause, focus and quit, and compare the objects with the stored values. A value can be set in the
 * prefs without having reached the file, so Stored shows the first and OnDisk the second. The
 * registry is static and a second load keeps the existing objects, so a test that needs a fresh
 * start calls Services::Reset before loading again.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/storage/Prefs.h"
#include "framework/security/PlayerPrefsAES.h"
#include "framework/util/Utils.h"
#include "game/services/Services.h"
#include "json/JArray.h"
#include "json/JObject.h"
#include "tests/game/services/ServicesFixture.h"

namespace {

using game::ItemType;
using game::Services;
using kitbase::security::PlayerPrefsAES;

class RegistryTest : public services_test::ServicesFixture {
  protected:
    // Writes past the cipher, straight under the store key, so a later read finds text it cannot
    // decipher.
    void Garble(const char* key) {
        engine::Prefs::SetString(PlayerPrefsAES::StoreKey(key), "%%% not a cipher text %%%");
    }
    // Returns the value as the prefs hold it, without deciphering, so that damaged values can be
    // compared too.
    static std::string Raw(const char* key) {
        return engine::Prefs::GetString(PlayerPrefsAES::StoreKey(key));
    }
    // The value under the store key is in the store's file as it is in memory: saved, not only
    // set.
    static bool OnDiskAs(const std::string& storeKey) {
        const std::string inMemory = engine::Prefs::GetString(storeKey);
        // A missing value would equal a missing value in the file, so it must not count as saved.
        if (inMemory.empty()) return false;
        // A second store opened on the same file reads what was written there, not what the
        // running store holds in memory.
        engine::PrefsStore file(engine::Prefs::Store().File());
        return file.GetString(storeKey) == inMemory;
    }
    static bool OnDisk(const char* name) { return OnDiskAs(PlayerPrefsAES::StoreKey(name)); }
};

TEST_F(RegistryTest, ServicesLoadInOrderOnceAndTheProfileIsSizedByTheLevelTable) {
    Services::LoadServices();
    ASSERT_TRUE(Services::Ad && Services::Today && Services::Levels && Services::Common &&
                Services::Sign && Services::Spin);
    EXPECT_EQ(Services::Levels->TotalLevel(), 3);
    EXPECT_EQ(Services::Common->LeveInfos().size(), 3u);
    // Six services exist, but only these three are in the list, in this order.
    ASSERT_EQ(Services::ServiceList.size(), 3u);
    EXPECT_EQ(Services::ServiceList[0].name, "Today");
    EXPECT_EQ(Services::ServiceList[1].name, "Common");
    EXPECT_EQ(Services::ServiceList[2].name, "Spin");
    // The same address after a second load shows that the profile was not built again, which would
    // have lost unsaved changes.
    game::CommonService* first = Services::Common.get();
    Services::LoadServices();
    EXPECT_EQ(Services::Common.get(), first);
}

TEST_F(RegistryTest, SavedOnceSixtySecondsAfterLoadingThenOnPauseFocusLossAndQuitNeverOnResume) {
    Services::LoadServices();
    Services::Common->Level = 2;  // a change that does not save by itself
    // One second short of the 60, so nothing may be stored yet; the next 1.5 s cross the mark.
    Step(59.0f, 0.5f);
    EXPECT_EQ(Stored("CommonInfo"), "");
    Step(1.5f, 0.5f);
    EXPECT_NE(Stored("CommonInfo").find("\"Level\":2"), std::string::npos);
    EXPECT_TRUE(OnDisk("CommonInfo"));

    Services::Common->Level = 3;
    Step(120.0f, 1.0f);  // a single save, not every 60 s
    EXPECT_NE(Stored("CommonInfo").find("\"Level\":2"), std::string::npos);

    // No frame runs between the pause and the checks, so the save must be finished inside this
    // call. The same holds for losing focus and for quitting; a system may give an app no further
    // frame after these.
    engine::Engine::SetPaused(true);
    EXPECT_NE(Stored("CommonInfo").find("\"Level\":3"), std::string::npos);
    EXPECT_TRUE(OnDisk("CommonInfo"));
    Services::Common->Level = 4;
    // Level 4 is still only in memory, so finding level 3 in the store proves that resuming does
    // not save.
    engine::Engine::SetPaused(false);
    EXPECT_NE(Stored("CommonInfo").find("\"Level\":3"), std::string::npos);
    engine::Engine::SetFocus(false);
    EXPECT_NE(Stored("CommonInfo").find("\"Level\":4"), std::string::npos);
    EXPECT_TRUE(OnDisk("CommonInfo"));
    Services::Common->Level = 5;
    engine::Engine::SetFocus(true);
    EXPECT_NE(Stored("CommonInfo").find("\"Level\":4"), std::string::npos);
    engine::Engine::Quit();
    EXPECT_NE(Stored("CommonInfo").find("\"Level\":5"), std::string::npos);
    EXPECT_TRUE(OnDisk("CommonInfo"));
}

// Coins and props that change hands are on disk at once, with the rest of the game.
TEST_F(RegistryTest, ItemsThatChangeHandsReachTheDiskAtOnceWithTheWholeGame) {
    struct Case {
        const char* name;
        std::function<void()> change;
        const char* stored;
    };
    // A fresh profile has no coins and 5 of each prop, hence 30 coins, 5 - 1 = 4 tips and 5 + 2 =
    // 7 revokes. Spending works without a callback.
    const std::vector<Case> cases = {
        {"coins earned", [] { Services::Common->ChangeItemAmount(ItemType::Coin, 30); },
         "\"Coin\":30"},
        {"a prop spent", [] { Services::Common->ConsumeItem(ItemType::Tips, 1, nullptr); },
         "\"Tips\":4"},
        {"a prop earned", [] { Services::Common->ChangeItemAmount(ItemType::Revoke, 2); },
         "\"Revoke\":7"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Services::Reset();
        engine::Prefs::DeleteAll();
        // Writes the emptied store to the file, so values left on disk by the case before cannot
        // pass for this one's.
        engine::Prefs::Save();
        Services::LoadServices();
        // The level and the game count are changed without a save of their own. Finding them
        // stored afterwards shows that the item change saved the whole game, not just the items.
        Services::Common->Level = 3;
        Data()->GameTimes = 9;
        c.change();
        EXPECT_NE(Stored("CommonInfo").find(c.stored), std::string::npos) << Stored("CommonInfo");
        EXPECT_NE(Stored("CommonInfo").find("\"Level\":3"), std::string::npos);
        EXPECT_TRUE(OnDisk("CommonInfo"));
        EXPECT_EQ(PlayerPrefsAES::GetInt("DataController_strGameTimes", 0), 9);
        EXPECT_TRUE(OnDisk("DataController_strGameTimes"));
        EXPECT_TRUE(OnDisk("TodayInfo"));
    }
}

// At time scale 0 the 60 s do not run, so 70 s of frames save nothing. Counting starts only once
// the scale is back at 1, and 61 s then suffice.
TEST_F(RegistryTest, TheFirstSaveWaitsForScaledTime) {
    Services::LoadServices();
    engine::Time::SetTimeScale(0.0f);
    Step(70.0f, 1.0f);
    EXPECT_EQ(Stored("CommonInfo"), "");
    engine::Time::SetTimeScale(1.0f);
    Step(61.0f, 1.0f);
    EXPECT_NE(Stored("CommonInfo"), "");
}

// A stored value that cannot be read is kept aside once, its service starts from its defaults,
// and the game saves as usual, in this run and the next.
TEST_F(RegistryTest, AValueThatCannotBeReadIsKeptAsideAndEverythingSavesAsUsual) {
    struct Case {
        const char* name;
        const char* key;
        std::function<void()> damage;
    };
    const std::vector<Case> cases = {
        {"a profile that cannot be deciphered", "CommonInfo", [this] { Garble("CommonInfo"); }},
        {"a profile that is no JSON", "CommonInfo",
         [] { PlayerPrefsAES::SetString("CommonInfo", "{\"Level\":4,"); }},
        {"a profile that is no object", "CommonInfo",
         [] {
             ui::Utils::SaveJson("CommonInfo", kitbase::json::JArray{1, 2});
         }},
        {"daily values that cannot be deciphered", "TodayInfo", [this] { Garble("TodayInfo"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Services::Reset();
        engine::Prefs::DeleteAll();
        c.damage();
        engine::Prefs::Save();
        // Taken before loading, because loading moves the damaged value to its backup key and the
        // main key is written again later.
        const std::string before = Raw(c.key);
        // The backup's name ends in the wall clock's seconds. The manual clock stands still here,
        // so the name can be worked out beforehand.
        const std::string backup = PlayerPrefsAES::StoreKey(c.key) + ".unreadable-" +
                                   std::to_string(clock_->NowUnixSeconds());
        std::vector<std::string> lines;
        // The sink writes to a local list, so it is removed right after loading, before the list
        // goes out of scope.
        const int sink = engine::Log::AddSink(
            [&](engine::LogLevel, std::string_view line) { lines.emplace_back(line); });
        Services::LoadServices();
        engine::Log::RemoveSink(sink);

        EXPECT_EQ(engine::Prefs::GetString(backup), before);
        // Just one line may name the backup, so the player's log tells of the loss once.
        int told = 0;
        for (const std::string& l : lines) {
            if (l.find(backup) == std::string::npos) continue;
            ++told;
            EXPECT_EQ(l.find(before), std::string::npos) << "the value is never logged";
        }
        EXPECT_EQ(told, 1);
        ASSERT_TRUE(Services::Common && Services::Spin);  // every service loads
        EXPECT_EQ(Services::Common->Level, 1);
        EXPECT_EQ(Services::Common->GetItemAmount(ItemType::Tips), 5);
        EXPECT_EQ(Services::Common->LeveInfos().size(), 3u);

        Services::Common->SetLevel(1, 3);
        // The coin change saves at once and takes the level set just before with it; the backup
        // must survive that save.
        Services::Common->ChangeItemAmount(ItemType::Coin, 10);
        EXPECT_TRUE(OnDisk("CommonInfo"));
        EXPECT_TRUE(OnDisk("TodayInfo"));
        EXPECT_TRUE(OnDiskAs(backup));
        // Stands for the next run: the new values load normally instead of falling back to
        // defaults again.
        Services::Reset();
        Services::LoadServices();
        EXPECT_EQ(Services::Common->Level, 2);
        EXPECT_EQ(Services::Common->GetItemAmount(ItemType::Coin), 10);
    }
}

TEST_F(RegistryTest, WithoutTheLevelTableTheProfileIsNotSavedOverItsStars) {
    ui::Utils::SaveJson("CommonInfo", kitbase::json::JObject{{"Level", 3}, {"1", 3}, {"2", 2}});
    const std::string before = Stored("CommonInfo");
    // The level row names floor 7 while no floor is defined, so the table is refused and offers 0
    // levels. A profile of that size has no place for the stars under "1" and "2", and saving it
    // would erase them. The stored text must therefore stay the same to the last character.
    dir_.Write("assets/Levels.json",
               R"j({"Floor":{"Values":[]},"Level":{"Values":[[0,1,2,"7",2,0]]}})j");
    Services::LoadServices();
    EXPECT_EQ(Services::Levels->TotalLevel(), 0);
    ASSERT_TRUE(Services::Common);
    Services::SaveServices();
    EXPECT_EQ(Stored("CommonInfo"), before);
}

TEST_F(RegistryTest, ALevelCountThatDisagreesWithTheTileTableOffersTheSmaller) {
    // Four levels here against three in "Data": the smaller count sizes the profile, so no level
    // is offered that lacks tiles. The row of level 4 can still be looked up; unknown levels and
    // floors give null.
    dir_.Write("assets/Levels.json", R"j({"Floor":{"Values":[[1,1,0,"(1,1)"]]},
        "Level":{"Values":[[0,1,2,"1",2,0],[0,2,2,"1",2,0],[0,3,2,"1",2,0],[0,4,2,"1",2,0]]}})j");
    Services::LoadServices();
    EXPECT_EQ(Services::Levels->TotalLevel(), 3);  // "Data" has three
    EXPECT_EQ(Services::Common->LeveInfos().size(), 3u);
    EXPECT_NE(Services::Levels->GetLevelData(4), nullptr);
    EXPECT_EQ(Services::Levels->GetLevelData(9), nullptr);
    EXPECT_EQ(Services::Levels->GetFloorBlocks(7), nullptr);
}

TEST_F(RegistryTest, AFaultyMiscConfigIsReportedByRowAtStartUp) {
    // The second row holds 5.5 where a whole number is needed. Rows are counted from 1 in the
    // message, so this one is row 2.
    dir_.Write("assets/MiscConfig.json",
               R"j([{"Key":"AdToCoin","Value":50},{"Key":"SpinCount","Value":5.5}])j");
    std::vector<std::string> lines;
    const int sink = engine::Log::AddSink(
        [&](engine::LogLevel, std::string_view line) { lines.emplace_back(line); });
    Services::LoadServices();
    engine::Log::RemoveSink(sink);
    bool reported = false;
    for (const std::string& l : lines) reported |= l.find("MiscConfig: row 2") != std::string::npos;
    EXPECT_TRUE(reported);
    // Start-up only reports the fault and goes on to load the remaining services, while a direct
    // Load throws.
    EXPECT_TRUE(Services::Spin);
    EXPECT_THROW(game::MiscConfig::Load(), game::TableError);
}

}  // namespace
