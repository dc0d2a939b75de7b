#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/storage/Prefs.h"
#include "json/JObject.h"
#include "framework/security/PlayerPrefsAES.h"
#include "framework/util/Utils.h"
#include "game/services/Services.h"
#include "tests/game/services/ServicesFixture.h"

namespace {

using game::ItemType;
using game::Services;
using kitbase::security::PlayerPrefsAES;

class RegistryTest : public services_test::ServicesFixture {
  protected:
    void Garble(const char* key) {
        engine::Prefs::SetString(PlayerPrefsAES::StoreKey(key), "%%% not a cipher text %%%");
    }
    std::string Raw(const char* key) {
        return engine::Prefs::GetString(PlayerPrefsAES::StoreKey(key));
    }
};

TEST_F(RegistryTest, ServicesLoadInOrderOnceAndTheProfileIsSizedByTheLevelTable) {
    Services::LoadServices();
    ASSERT_TRUE(Services::Ad && Services::Today && Services::Levels && Services::Common &&
                Services::Sign && Services::Spin);
    EXPECT_EQ(Services::Levels->TotalLevel(), 3);
    EXPECT_EQ(Services::Common->LeveInfos().size(), 3u);
    ASSERT_EQ(Services::ServiceList.size(), 3u);
    EXPECT_EQ(Services::ServiceList[0].name, "Today");
    EXPECT_EQ(Services::ServiceList[1].name, "Common");
    EXPECT_EQ(Services::ServiceList[2].name, "Spin");
    game::CommonService* first = Services::Common.get();
    Services::LoadServices();
    EXPECT_EQ(Services::Common.get(), first);
}

TEST_F(RegistryTest, SavedOnceSixtySecondsAfterLoadingThenOnPauseAndQuitNeverOnResume) {
    Services::LoadServices();
    Services::Common->ChangeItemAmount(ItemType::Coin, 10);
    Step(59.0f, 0.5f);
    EXPECT_EQ(Stored("CommonInfo"), "");
    Step(1.5f, 0.5f);
    EXPECT_NE(Stored("CommonInfo").find("\"Coin\":10"), std::string::npos);

    Services::Common->ChangeItemAmount(ItemType::Coin, 10);
    Step(120.0f, 1.0f);  // a single save, not every 60 s
    EXPECT_NE(Stored("CommonInfo").find("\"Coin\":10"), std::string::npos);

    engine::Engine::SetPaused(true);
    EXPECT_NE(Stored("CommonInfo").find("\"Coin\":20"), std::string::npos);
    Services::Common->ChangeItemAmount(ItemType::Coin, 10);
    engine::Engine::SetPaused(false);
    EXPECT_NE(Stored("CommonInfo").find("\"Coin\":20"), std::string::npos);
    engine::Engine::Quit();
    EXPECT_NE(Stored("CommonInfo").find("\"Coin\":30"), std::string::npos);
}

TEST_F(RegistryTest, TheFirstSaveWaitsForScaledTime) {
    Services::LoadServices();
    engine::Time::SetTimeScale(0.0f);
    Step(70.0f, 1.0f);
    EXPECT_EQ(Stored("CommonInfo"), "");
    engine::Time::SetTimeScale(1.0f);
    Step(61.0f, 1.0f);
    EXPECT_NE(Stored("CommonInfo"), "");
}

TEST_F(RegistryTest, AProfileThatCannotBeReadKeepsDefaultsAndIsNeverSavedOverIt) {
    Garble("CommonInfo");
    const std::string before = Raw("CommonInfo");
    Services::LoadServices();
    ASSERT_TRUE(Services::Common);
    EXPECT_EQ(Services::Common->Level, 1);
    EXPECT_EQ(Services::Common->GetItemAmount(ItemType::Tips), 5);
    EXPECT_EQ(Services::Common->LeveInfos().size(), 3u);
    EXPECT_TRUE(Services::Spin);  // the services after it still load
    Services::SaveServices();
    Step(61.0f, 1.0f);
    engine::Engine::SetPaused(true);
    EXPECT_EQ(Raw("CommonInfo"), before);
    EXPECT_NE(Stored("TodayInfo"), "");  // the others still save
}

TEST_F(RegistryTest, WithoutTheLevelTableTheProfileIsNotSavedOverItsStars) {
    ui::Utils::SaveJson("CommonInfo", kitbase::json::JObject{{"Level", 3}, {"1", 3}, {"2", 2}});
    const std::string before = Stored("CommonInfo");
    dir_.Write("assets/Levels.json",
               R"j({"Floor":{"Values":[]},"Level":{"Values":[[0,1,2,"7",2,0]]}})j");
    Services::LoadServices();
    EXPECT_EQ(Services::Levels->TotalLevel(), 0);
    ASSERT_TRUE(Services::Common);
    Services::SaveServices();
    EXPECT_EQ(Stored("CommonInfo"), before);
}

TEST_F(RegistryTest, ALevelCountThatDisagreesWithTheTileTableOffersTheSmaller) {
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
    EXPECT_TRUE(Services::Spin);
    EXPECT_THROW(game::MiscConfig::Load(), game::TableError);
}

}  // namespace
