// Configuration: the packaged asset, the three layers and what feeds them.

#include "client/ClientConfig.h"

#include "engine/assets/Assets.h"
#include "engine/storage/FileUtil.h"
#include "framework/security/DESUtil.h"
#include "tests/client/ClientFixture.h"

namespace gameclient::testing {
namespace {

using kitbase::json::JArray;
using kitbase::json::JObject;

using ClientConfigTest = ClientFixture;

TEST_F(ClientConfigTest, PackagedAssetGivesTheBuildValuesOnly) {
    auto config = ClientConfig::Load();
    ASSERT_TRUE(config->Version.has_value());
    EXPECT_EQ(*config->Version, "1.0.0");
    EXPECT_EQ(config->VersionCode, 1);
    EXPECT_FALSE(config->TVMode);
    EXPECT_EQ(config->VangoAppID, "A7E2F91B3D6C8E0F4A2B7D9C1E5F3A8B");
    // Version and VersionCode were read from the asset, as checked above, yet they don't appear in
    // this text.
    EXPECT_EQ(
        config->ToJson().ToString(),
        R"({"TVMode":false,"Log":false,"ShowFPS":false,"VangoAppID":"A7E2F91B3D6C8E0F4A2B7D9C1E5F3A8B"})");

    // Set does not run Update, and a layer key in the packaged object has no effect.
    config->Set(JObject{{"UseTarn", true}, {"TypeName", "packaged"}, {"Log", true}});
    // UseTarn and TypeName belong to the layers, so they keep their defaults, while Log is a
    // packaged key and takes effect.
    EXPECT_FALSE(config->UseTarn);
    EXPECT_EQ(config->TypeName, "test");
    EXPECT_TRUE(config->Log);
    // Set reads the packaged keys afresh, so a Version missing from the new object becomes empty
    // text. That differs from a failed load, where Version has no value at all.
    EXPECT_EQ(config->Version, "");  // absent text reads as empty
}

TEST_F(ClientConfigTest, TVModeForARunHoldsWhateverThePackagedAssetSays) {
    // The switch is static and applies to configurations made later, so it is set before Load and
    // cleared again for the tests that follow.
    ClientConfig::SetTVModeForRun(true);
    auto config = ClientConfig::Load();
    EXPECT_TRUE(config->TVMode);
    // Even an explicit false in the packaged object must not undo the switch.
    config->Set(JObject{{"TVMode", false}});
    EXPECT_TRUE(config->TVMode);
    ClientConfig::SetTVModeForRun(false);
    EXPECT_FALSE(ClientConfig::Load()->TVMode);
}

TEST_F(ClientConfigTest, ToolOutputDeciphersBackToItsSource) {
    const auto root = std::filesystem::path(TILESTACK_SOURCE_DIR);
    const auto packaged = engine::FileUtil::ReadTextFile(root / "assets/ClientConfig.txt");
    const auto source =
        engine::FileUtil::ReadTextFile(root / "tools/clientconfig/ClientConfig.json");
    ASSERT_TRUE(packaged && source);
    // The comparison is exact, including white space, so a change to the JSON source fails here
    // until the enciphered asset is made again from it.
    EXPECT_EQ(kitbase::security::DESUtil::DefaultDecrypt(*packaged), *source);
}

TEST_F(ClientConfigTest, BrokenAssetLeavesDefaultsWithOneLogLine) {
    // The last two contents are enciphered properly and fail only afterwards: one is an array
    // instead of an object, the other isn't JSON.
    struct Case {
        const char* name;
        std::optional<std::string> content;  // none: no asset at all
    } cases[] = {
        {"missing", std::nullopt},
        {"not base64", "%%% not base64 %%%"},
        {"bad padding", "AAAAAAAAAAA="},
        {"not an object", kitbase::security::DESUtil::DefaultEncrypt("[1,2]")},
        {"not json", kitbase::security::DESUtil::DefaultEncrypt("Version=2")},
    };
    const auto oldRoot = engine::Assets::Root();
    for (const auto& c : cases) {
        // Each case gets its own folder, so the "missing" case finds no file.
        testing_support::TempFolder assets;
        if (c.content) assets.Write("ClientConfig.txt", *c.content);
        engine::Assets::SetRoot(assets.Path());
        // Changing the root isn't enough, since an asset loaded earlier could still come from the
        // cache.
        engine::Resources::ClearCache();
        problems_.clear();

        auto config = ClientConfig::Load();
        EXPECT_FALSE(config->Version.has_value()) << c.name;
        EXPECT_EQ(config->VersionCode, 0) << c.name;
        EXPECT_EQ(config->TypeName, "test") << c.name;
        EXPECT_EQ(config->RemoveAdsTime, 300) << c.name;
        // Exactly one line is expected, so a failure must not be logged again by a later stage of
        // the load.
        EXPECT_EQ(problems_.size(), 1u) << c.name;
        EXPECT_TRUE(Logged("[ClientConfig]")) << c.name;
        // The platform's configuration still becomes the server layer.
        PlatformConfigArrives(JObject{{"TypeName", "server"}});
        EXPECT_EQ(config->TypeName, "server") << c.name;
    }
    // Root and cache belong to the whole process, and later tests need the real assets back.
    engine::Assets::SetRoot(oldRoot);
    engine::Resources::ClearCache();
}

TEST_F(ClientConfigTest, LayersAreReadFromTheHighestValidOne) {
    // The highest layer with a non-null value decides, even if that value can't be used. With
    // native 10 and third true, the third layer is chosen, true isn't a number, and the field
    // keeps the 10 it had from the first update. A null is passed over instead, so the native "n"
    // shows through.
    struct Case {
        const char* name;
        const char* native;
        const char* server;
        const char* third;
        const char* typeName;  // expected TypeName
        int removeAdsTime;     // expected RemoveAdsTime
    } cases[] = {
        {"none set", "{}", "{}", "{}", "test", 300},
        {"native only", R"({"TypeName":"n","RemoveAdsTime":10})", "{}", "{}", "n", 10},
        {"server over native", R"({"TypeName":"n"})", R"({"TypeName":"s"})", "{}", "s", 300},
        {"third over server", R"({"TypeName":"n"})", R"({"TypeName":"s"})", R"({"TypeName":"t"})",
         "t", 300},
        {"null does not hide", R"({"TypeName":"n"})", "{}", R"({"TypeName":null})", "n", 300},
        {"wrong kind keeps value, no fall-through", R"({"RemoveAdsTime":10})", "{}",
         R"({"RemoveAdsTime":true})", "test", 10},
        {"number text reads as number", "{}", R"({"RemoveAdsTime":"120"})", "{}", "test", 120},
        {"number reads as text", R"({"TypeName":5})", "{}", "{}", "5", 300},
    };
    for (const auto& c : cases) {
        // A new object for each case is needed because fields keep earlier values when a layer
        // holds nothing usable.
        ClientConfig config;
        // Fed in this order, each update re-reads the fields with their current values.
        config.UpdateNativeConfig(JObject::Parse(c.native));
        config.UpdateServerConfig(JObject::Parse(c.server));
        config.UpdateThirdConfig(JObject::Parse(c.third));
        EXPECT_EQ(config.TypeName, c.typeName) << c.name;
        EXPECT_EQ(config.RemoveAdsTime, c.removeAdsTime) << c.name;
    }
}

TEST_F(ClientConfigTest, FieldsKeepTheirDefaultsUntilALayerHoldsThem) {
    ClientConfig config;
    config.UpdateNativeConfig(JObject{{"SupportFeedback", false},
                                      {"UseTarn", true},
                                      {"share_url", "https://example.org/share"},
                                      {"InterPauseCD", 60},
                                      {"AdHideTime", JArray{1, 2}}});
    EXPECT_FALSE(config.SupportFeedback);
    // Keys that no layer holds leave their fields alone, as here and for InterIntervalAfterGame
    // below.
    EXPECT_TRUE(config.SupportUserCenter);
    EXPECT_TRUE(config.SupportShare);
    EXPECT_TRUE(config.UseTarn);
    EXPECT_EQ(config.ShareURL, "https://example.org/share");
    EXPECT_EQ(config.InterPauseCD, 60);
    EXPECT_EQ(config.InterIntervalAfterGame, 3);
    ASSERT_TRUE(config.AdHideTime.has_value());
    EXPECT_EQ(config.AdHideTime->ToString(), "[1,2]");
    EXPECT_FALSE(config.CheckUpdateURL.has_value());  // no platform client yet

    // "AdHideTime" has no fallback: an update where no layer holds an array clears it.
    config.UpdateThirdConfig(JObject{{"AdHideTime", "soon"}});
    // The native layer still holds [1,2], but the text "soon" in the third layer is found first.
    // As it isn't an array, the field is emptied instead of falling back to the lower layer.
    EXPECT_FALSE(config.AdHideTime.has_value());
    // Layers merge deeply and only grow.
    config.UpdateServerConfig(JObject{{"InterAd", JObject{{"win", 3}}}});
    config.UpdateServerConfig(JObject{{"InterAd", JObject{{"lose", 2}}}});
    // The second update adds "lose" beside "win", since objects within a layer are merged key by
    // key and not replaced.
    EXPECT_EQ(config["InterAd"].ToString(), R"({"win":3,"lose":2})");
    // Looking up an unknown key gives a none value, so callers can test it without catching
    // anything.
    EXPECT_TRUE(config["Missing"].IsNone());
}

TEST_F(ClientConfigTest, EveryUpdateRaisesOnChangeEvenWithoutAnObject) {
    ClientConfig config;
    int changes = 0;
    const int handle = config.AddOnChange([&] { ++changes; });
    // An update without an object leaves the layer empty but still notifies, so listeners can't
    // take a call as proof that a value changed.
    config.UpdateThirdConfig(std::nullopt);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(config.ThirdConfig.Count(), 0);
    config.UpdateNativeConfig(JObject{{"TypeName", "x"}});
    EXPECT_EQ(changes, 2);
    // After removal the next update must leave the count at 2.
    config.RemoveOnChange(handle);
    config.UpdateServerConfig(JObject());
    EXPECT_EQ(changes, 2);
}

TEST_F(ClientConfigTest, NativeFeedsNativeAndThirdLayers) {
    // The answer to "init" has to be scripted before Init runs, and its "Config" object is what
    // fills the native layer.
    host_->AutoAnswer("init", 0,
                      {Mode::AtOnce, R"({"Config":{"TypeName":"native","InterPauseCD":30}})"});
    Client* client = Client::Create();
    client->Init(nullptr);
    Steps(2);
    ASSERT_TRUE(Client::IsInited());
    ClientConfig& config = *client->Config;
    EXPECT_EQ(config.TypeName, "native");
    EXPECT_EQ(config.InterPauseCD, 30);

    // The three sources now arrive from lowest to highest layer, so TypeName moves from "native"
    // to "server" to "third".
    PlatformConfigArrives(JObject{{"TypeName", "server"}});
    EXPECT_EQ(config.TypeName, "server");
    host_->Push("Config.Update", R"({"TypeName":"third"})", Mode::AtOnce);
    EXPECT_EQ(config.TypeName, "third");
    EXPECT_EQ(config.ThirdConfig.ToString(), R"({"TypeName":"third"})");

    int changes = 0;
    config.AddOnChange([&] { ++changes; });
    // Unreadable text still raises the change event but leaves the third layer as it was, so
    // TypeName stays "third".
    host_->Push("Config.Update", "not json", Mode::AtOnce);  // reaches the handler as none
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(config.TypeName, "third");
}

TEST_F(ClientConfigTest, DestroyedConfigLeavesThePlatformEvent) {
    {
        // Load subscribes the configuration to the platform event, and the inner block ends its
        // life so that the destructor's part can be checked.
        auto config = ClientConfig::Load();
        EXPECT_EQ(VangoLink::ConfigListenerCount(), 1u);
        config->Set(JObject());  // a second Set does not subscribe twice
        EXPECT_EQ(VangoLink::ConfigListenerCount(), 1u);
    }
    EXPECT_EQ(VangoLink::ConfigListenerCount(), 0u);
    // A subscription left behind would call into the destroyed object here.
    PlatformConfigArrives(JObject{{"TypeName", "late"}});  // nobody left to call
}

}  // namespace
}  // namespace gameclient::testing
