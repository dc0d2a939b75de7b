// Statistics events and the platform client's start.

#include "client/AnalytcsModule.h"
#include "client/StatEvent.h"
#include "framework/online/vango/VangoFiles.h"
#include "tests/client/ClientFixture.h"

namespace gameclient::testing {
namespace {

using kitbase::json::JObject;

using AnalyticsTest = ClientFixture;

// Each row pairs an event object with the name expected at the host, so an event built with
// another one's name fails here.
TEST_F(AnalyticsTest, EveryStatEventReportsUnderItsOwnName) {
    StartClient();
    const std::pair<const StatEvent*, const char*> events[] = {
        {&StatEvent::NewPlayerGuide, "NewPlayerGuide"},
        {&StatEvent::Unlock_Wallpaper, "Unlock_Wallpaper"},
        {&StatEvent::Change_Wallpaper, "Change_Wallpaper"},
        {&StatEvent::Unlock_SquareTheme, "Unlock_SquareTheme"},
        {&StatEvent::Change_SquareTheme, "Change_SquareTheme"},
        {&StatEvent::Level_Start, "Level_Start"},
        {&StatEvent::Level_Success, "Level_Success"},
        {&StatEvent::Level_Failed, "Level_Failed"},
        {&StatEvent::Use_Back_Rune, "Use_Back_Rune"},
        {&StatEvent::Use_Seek_Rune, "Use_Seek_Rune"},
        {&StatEvent::Use_Transform_Rune, "Use_Transform_Rune"},
        {&StatEvent::Level_Start_1, "Level_Start_1"},
        {&StatEvent::Level_Start_5, "Level_Start_5"},
        {&StatEvent::Level_Start_10, "Level_Start_10"},
        {&StatEvent::Level_Start_20, "Level_Start_20"},
        {&StatEvent::Level_Start_50, "Level_Start_50"},
        {&StatEvent::Buy_Game_Grid, "Buy_Game_Grid"},
        {&StatEvent::Buy_Back_Rune, "Buy_Back_Rune"},
        {&StatEvent::Buy_Seek_Rune, "Buy_Seek_Rune"},
        {&StatEvent::Buy_Transform_Rune, "Buy_Transform_Rune"},
        {&StatEvent::Ad_DailyAwardGet, "Ad_DailyAwardGet"},
        {&StatEvent::Ad_LuckySpin, "Ad_LuckySpin"},
        {&StatEvent::Ad_GetCoin, "Ad_GetCoin"},
        {&StatEvent::Ad_Revival, "Ad_Revival"},
        {&StatEvent::Ad_Wallpaper, "Ad_Wallpaper"},
        {&StatEvent::Ad_SquareTheme, "Ad_SquareTheme"},
        {&StatEvent::Ad_GetRune, "Ad_GetRune"},
        {&StatEvent::Ad_SavingPig, "Ad_SavingPig"},
        {&StatEvent::Ad_GameGrid, "Ad_GameGrid"},
        {&StatEvent::Ad_Is_Play, "Ad_Is_Play"},
        {&StatEvent::Ad_Is_Level_Play, "Ad_Is_Level_Play"},
        {&StatEvent::Ad_Is_Resume_Play, "Ad_Is_Resume_Play"},
    };
    // The events fire in table order, and the loop below relies on that when it compares call i
    // with row i.
    for (const auto& [event, name] : events) event->Trigger(JObject{{"LV3", 1}});
    const auto calls = host_->CallsOf("reportEvent");
    // This must stop the test on a mismatch, because the loop runs over the calls and would read
    // past the table if there were more of them than rows. A new row needs this number raised as
    // well.
    ASSERT_EQ(calls.size(), 32u);
    for (size_t i = 0; i < calls.size(); ++i) {
        // The leading empty text is the platform argument, which Trigger leaves blank.
        EXPECT_EQ(calls[i].args, (std::vector<std::string>{"", events[i].second, R"({"LV3":1})"}));
    }
}

TEST_F(AnalyticsTest, ParametersAreCopiedAsTextOrNumbers) {
    Client* client = StartClient();
    // Numbers keep their type, while other values are turned into text. So true is sent as "True",
    // null as "", and the nested object {"a":1} as a string with its quotes escaped. Absent and
    // empty parameters both arrive as {}.
    struct Case {
        const char* name;
        std::optional<JObject> parameters;
        const char* sent;
    } cases[] = {
        {"no parameters", std::nullopt, "{}"},
        {"empty", JObject(), "{}"},
        {"level time", JObject{{"LV12", "Time:35"}}, R"({"LV12":"Time:35"})"},
        {"bool becomes text", JObject{{"Auto", true}}, R"({"Auto":"True"})"},
        {"null becomes empty text", JObject{{"x", nullptr}}, R"({"x":""})"},
        {"object becomes its text", JObject{{"o", JObject{{"a", 1}}}}, R"({"o":"{\"a\":1}"})"},
        {"numbers pass", JObject{{"skin_id", 4}, {"level", 0}}, R"({"skin_id":4,"level":0})"},
    };
    for (const auto& c : cases) {
        host_->ClearCalls();
        // The platform given last comes first in the host call, and "label" doesn't appear among
        // the three arguments sent.
        client->Analytcs->Event("Change_Wallpaper", "label", c.parameters, "pf");
        const auto calls = host_->CallsOf("reportEvent");
        ASSERT_EQ(calls.size(), 1u) << c.name;
        EXPECT_EQ(calls[0].args, (std::vector<std::string>{"pf", "Change_Wallpaper", c.sent}))
            << c.name;
    }
}

TEST_F(AnalyticsTest, InitStartsThePlatformClientWithTheAppIdentity) {
    // Both answers have to be scripted before StartClient, because the identity checked below is
    // put together during the start.
    host_->SetResult("getPkgType", "desktop");
    host_->SetResult("getDeviceInfo", R"({"model":"pc"})");
    StartClient();
    auto config = VangoLink::AppConfig();
    ASSERT_NE(config, nullptr);
    // This is the identifier from the packaged client configuration, so the check covers the way
    // from the asset to the platform client.
    EXPECT_EQ(config->AppID(), "A7E2F91B3D6C8E0F4A2B7D9C1E5F3A8B");
    EXPECT_EQ(config->UDID(), "engine-device-id");
    EXPECT_EQ(config->PkgType(), "desktop");
    EXPECT_EQ(config->PkgVersion(), "1.0");
    EXPECT_EQ(config->DeviceInfo().ToString(), R"({"model":"pc"})");
    // The user id here is the same text as the device id, and both the link and the platform
    // centre must report it.
    EXPECT_EQ(VangoLink::CurUid(), "engine-device-id");
    EXPECT_EQ(kitbase::vango::VangoCenter::CurUid, "engine-device-id");
    // Only its presence is checked, not its value.
    EXPECT_FALSE(kitbase::vango::VangoCenter::SessionId().empty());
}

TEST_F(AnalyticsTest, ThePlatformsConfigurationBecomesTheServerLayerAtStart) {
    // The remote configuration the platform gave in an earlier run.
    ASSERT_TRUE(kitbase::vango::VangoFiles::CreateFolders());
    // The file must exist before Init, as it stands in for what an earlier run left behind. The
    // folders are created first so that the write can succeed.
    ASSERT_TRUE(
        kitbase::vango::VangoFiles::Write(kitbase::vango::VangoFiles::ConfigFile(),
                                          JObject{{"TypeName", "server"}, {"InterPauseCD", 60}}));
    // The host offers a different TypeName for the native layer, so reading "server" below proves
    // that the stored file landed in the layer above it.
    host_->AutoAnswer("init", 0, {Mode::AtOnce, R"({"Config":{"TypeName":"native"}})"});
    Client* client = Client::Create();
    client->Init(nullptr);
    Steps(2);
    ASSERT_TRUE(Client::IsInited());
    EXPECT_EQ(client->Config->TypeName, "server");
    EXPECT_EQ(client->Config->InterPauseCD, 60);
    EXPECT_EQ(client->Config->CheckUpdateURL, std::nullopt);  // the platform has no address
    EXPECT_EQ(client->Config->FeedbackURL, std::nullopt);

    kitbase::vango::VangoSettings settings;
    settings.apiBase = "https://platform.example/";
    settings.feedbackHost = "https://fb.example/";
    // New settings alone don't alter the configuration's fields. The empty third-layer update that
    // follows adds no value but makes the fields be read again, and the addresses appear.
    kitbase::vango::VangoCenter::SetSettings(settings);
    client->Config->UpdateThirdConfig(JObject());
    // The base already ends in a slash, so the path is joined to it without another one.
    EXPECT_EQ(client->Config->CheckUpdateURL, "https://platform.example/api/update/check");
    ASSERT_TRUE(client->Config->FeedbackURL.has_value());
    // rfind with position 0 can only match at the start, so this is a prefix check that leaves the
    // rest of the address open.
    EXPECT_EQ(client->Config->FeedbackURL->rfind("https://fb.example/", 0), 0u);
}

TEST_F(AnalyticsTest, StatEventWithoutClientIsDropped) {
    // No client was started in this test, so the event has nowhere to go: it must leave a log line
    // and make no host call.
    StatEvent::Level_Start.Trigger(JObject{{"LV1", 1}});
    EXPECT_TRUE(host_->CallsOf("reportEvent").empty());
    EXPECT_TRUE(Logged("Level_Start raised without a client"));
}

}  // namespace
}  // namespace gameclient::testing
