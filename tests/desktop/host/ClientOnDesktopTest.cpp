// The real client against the desktop host: start-up, configuration from the host's settings,
// statistics in the analytics file, rewarded videos on the host's timer, purchases from its store.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <sstream>

#include "client/AdService.h"
#include "client/Client.h"
#include "client/IAPProduct.h"
#include "client/NativeModule.h"
#include "client/StatEvent.h"
#include "client/VangoLink.h"
#include "desktop/host/DesktopHost.h"
#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Prefs.h"
#include "framework/online/vango/VangoCenter.h"
#include "json/JObject.h"
#include "tests/support/TempFolder.h"

namespace desktop {
namespace {

using gameclient::Client;
using kitbase::json::JObject;

// Runs the client, the engine and the host together on a clock that moves only in Step. SetUp puts
// the clock, the data folder and the prefs in place first, because Start creates a client that
// reads them during its initialisation.
class ClientOnDesktopTest : public ::testing::Test {
  protected:
    // A quarter of a second has an exact binary value, so sums of steps carry no rounding error:
    // 16 steps are exactly 4 s.
    static constexpr float kDt = 0.25f;

    void SetUp() override {
        engine::Log::SetQuiet(true);
        clock_ = std::make_shared<engine::ManualClock>();
        engine::Clock::SetCurrent(clock_);
        engine::DataFolder::SetPath(dir_.Path());
        engine::Prefs::Open(dir_ / "prefs.db");
        // The engine's own device id, which the client falls back to when the host settings name
        // none.
        dir_.Write("device-id", "engine-id");
        gameclient::VangoLink::Reset();
        // The id is cached in a static member. Left set, it would carry over from an earlier test
        // and hide the one under test.
        gameclient::NativeModule::_deviceID.reset();
    }
    // The engine shuts down while the bridge, the prefs and the clock are still in place; they are
    // taken away afterwards. The static link state is reset so that the next test starts from
    // nothing.
    void TearDown() override {
        engine::Engine::Shutdown();
        engine::NativeBridge::Install(nullptr);
        engine::Prefs::Close();
        engine::Clock::SetCurrent(nullptr);
        gameclient::VangoLink::Reset();
    }
    // Clock and engine advance by the same amount, so code that reads the time and code that
    // counts frame time agree.
    void Step() {
        clock_->AdvanceSeconds(kDt);
        engine::Engine::Step(kDt);
    }
    // Initialisation finishes over engine steps, not inside Init, so up to five steps (1.25 s) are
    // allowed for it. The check is an EXPECT because gtest's ASSERT macros return without a value
    // and cannot be used in a function that returns a pointer.
    Client* Start(HostSettings settings) {
        host_ = DesktopHost::Install(std::move(settings), [](std::string_view) { return true; });
        Client* client = Client::Create();
        client->Init(nullptr);
        for (int i = 0; i < 5 && !Client::IsInited(); ++i) Step();
        EXPECT_TRUE(Client::IsInited());
        return client;
    }
    // The file holds one JSON object per line, in the order the events were triggered.
    std::vector<JObject> AnalyticsLines() {
        std::vector<JObject> lines;
        std::istringstream in(dir_.Read("analytics.jsonl"));
        for (std::string line; std::getline(in, line);) lines.push_back(JObject::OptParse(line));
        return lines;
    }

    // Declared first and so destroyed last: the host, the clock and the folder go before the
    // engine instance.
    engine::EngineInstance engine_;
    testing_support::TempFolder dir_;
    std::shared_ptr<engine::ManualClock> clock_;
    std::shared_ptr<DesktopHost> host_;
};

TEST_F(ClientOnDesktopTest, StartUpTakesTheHostsConfiguration) {
    HostSettings settings;
    settings.config = JObject{{"RemoveAdsTime", 120}, {"InterAd", JObject{{"win", 2}}}};
    settings.deviceId = "desk-1";
    Client* client = Start(settings);
    EXPECT_EQ(client->Config->RemoveAdsTime, 120);
    EXPECT_EQ(client->Native->GetDeviceID(), "desk-1");
    // The id set in the host's settings also becomes the user id of the online link, so both have
    // to agree.
    EXPECT_EQ(gameclient::VangoLink::CurUid(), "desk-1");
}

TEST_F(ClientOnDesktopTest, WithoutASetIdTheEnginesDeviceIdIsUsedAndKept) {
    Client* client = Start({});
    EXPECT_EQ(client->Native->GetDeviceID(), "engine-id");
    EXPECT_EQ(kitbase::vango::VangoCenter::CurUid, "engine-id");
    // Kept under "UDID": a later run reads it back even when the engine's id changed.
    dir_.Write("device-id", "another-id");
    // With the cached value still set, the call could answer from memory and would prove nothing
    // about the stored id.
    gameclient::NativeModule::_deviceID.reset();
    EXPECT_EQ(client->Native->GetDeviceID(), "engine-id");
}

TEST_F(ClientOnDesktopTest, StatEventParametersReachTheAnalyticsFile) {
    Start({});
    gameclient::StatEvent::Level_Success.Trigger(JObject{{"LV7", "Time:42"}});
    gameclient::StatEvent::Unlock_Wallpaper.Trigger(JObject{{"AD", 3}, {"first", true}});
    gameclient::StatEvent::NewPlayerGuide.Trigger();
    const auto lines = AnalyticsLines();
    // Exactly three: start-up itself writes no event to the file.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0]["id"].AsString(), "Level_Success");
    EXPECT_EQ(lines[0]["platform"].AsString(), "");
    EXPECT_EQ(lines[0]["params"].ToString(), R"({"LV7":"Time:42"})");
    // A boolean parameter arrives as the text "True", while the number 3 stays a number.
    EXPECT_EQ(lines[1]["params"].ToString(), R"({"AD":3,"first":"True"})");
    // An event triggered without parameters still has the member, as an empty object.
    EXPECT_EQ(lines[2]["params"].ToString(), "{}");
    // The clock has not moved since the trigger, so the recorded second equals the present one.
    EXPECT_EQ(lines[2]["time"].AsLong(), clock_->NowUnixSeconds());
}

TEST_F(ClientOnDesktopTest, RewardedVideoPaysOnlyWhenWatched) {
    Start({});
    // One service serves both cases, so the second also shows that a finished video leaves it
    // ready for another.
    gameclient::AdService ads;
    ads.Load();
    struct Case {
        const char* name;
        bool closeEarly;
        int rewards;
    } cases[] = {{"watched", false, 1}, {"closed early", true, 0}};
    for (const auto& c : cases) {
        int rewards = 0;
        int starts = 0;
        ads.ShowVideo([&] { ++rewards; }, [&] { ++starts; });
        Step();
        Step();
        // The start is reported from an engine step. After two steps 0.5 s have passed and 2.5 s
        // of the ad remain, so closing it now is early.
        EXPECT_EQ(starts, 1) << c.name;
        if (c.closeEarly) host_->CloseAdEarly();
        for (int i = 0; i < 16; ++i) Step();  // 4 s, more than the ad's 3 s
        // Checked after the full time in both cases: a video closed early must not pay later, when
        // its timer would have run out.
        EXPECT_EQ(rewards, c.rewards) << c.name;
        EXPECT_FALSE(host_->IsAdPlaying()) << c.name;
    }
}

TEST_F(ClientOnDesktopTest, InterstitialsArePacedByTheHostsConfiguration) {
    HostSettings settings;
    // With "win" set to 2 every second request shows an ad: the first call below returns false,
    // the second true.
    settings.config = JObject{{"InterAd", JObject{{"win", 2}}}};
    Start(settings);
    gameclient::AdService ads;
    ads.Load();
    EXPECT_FALSE(ads.ShowInter("win"));
    int finished = 0;
    EXPECT_TRUE(ads.ShowInter("win", [&] { ++finished; }));
    // The wait for a skip is left at its default, under which an interstitial ends with its
    // countdown. 4 s therefore suffice without closing it.
    for (int i = 0; i < 16; ++i) Step();
    EXPECT_EQ(finished, 1);
    const auto lines = AnalyticsLines();
    // Both requests together leave two lines, in this order.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["id"].AsString(), "Ad_Is_Play");
    EXPECT_EQ(lines[1]["id"].AsString(), "Ad_Is_Level_Play");
}

TEST_F(ClientOnDesktopTest, PurchasesGetWhatTheHostsStoreAnswers) {
    HostSettings settings;
    // The store is optional and has to be created before its fields are set; without one the host
    // fails every purchase.
    settings.store.emplace();
    settings.store->delay = 0.5;
    settings.store->products = {{"coins", StoreSettings::Outcome::Paid},
                                {"gems", StoreSettings::Outcome::Cancelled},
                                {"no_ads", StoreSettings::Outcome::Failed}};
    Start(settings);
    struct Case {
        // The key under which the host's store looks up the outcome. It reaches the host through
        // the order's "googlePlayID".
        const char* storeId;
        bool delivered;
    } cases[] = {{"coins", true}, {"gems", false}, {"no_ads", false}};
    for (const Case& c : cases) {
        auto order = std::make_shared<kitbase::vango::VangoPayOrder>(
            JObject{{"id", 1},
                    {"name", "bag"},
                    {"payload", kitbase::json::JArray{JObject{{"coin", 100}}}},
                    {"info", JObject{{"type", 0}}},
                    {"usPrice", 0.99},
                    {"cnPrice", 6},
                    {"order", 0},
                    {"googlePlayID", c.storeId}});
        order->isOffine = true;
        gameclient::IAPProduct product(order);
        // The outer optional tells whether the callback ran, the inner one whether goods came.
        // This separates "no answer yet" from "answered without goods", which a cancelled or
        // failed purchase gives.
        std::optional<std::optional<kitbase::json::JArray>> got;
        product.Consumable([&](const auto& goods) { got = goods; }, false);
        // 0.25 s, still short of the store's delay of 0.5 s.
        Step();
        EXPECT_FALSE(got.has_value()) << c.storeId;  // the store takes its time
        // 1 s in total, well past the delay.
        for (int i = 0; i < 3; ++i) Step();
        ASSERT_TRUE(got.has_value()) << c.storeId;
        EXPECT_EQ(got->has_value(), c.delivered) << c.storeId;
        if (c.delivered) {
            // What is delivered is the order's own payload, not something the store sent.
            EXPECT_EQ((*got)->ToString(), R"([{"coin":100}])");
        }
    }
}

}  // namespace
}  // namespace desktop
