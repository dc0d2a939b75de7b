// The desktop host on its own: function table, ads on a timer, identity, analytics file, quit,
// addresses, and the failure form of what the desktop cannot do.

#include "desktop/host/DesktopHost.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>

#include "client/NativeModule.h"
#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/net/OpenUrl.h"
#include "engine/storage/DataFolder.h"
#include "json/JObject.h"
#include "tests/support/TempFolder.h"

namespace desktop {
namespace {

using kitbase::json::JObject;

// Stands where the client's receiver would be and keeps the answers in order of arrival. Events
// are dropped, since these tests look at callbacks only.
struct RecordingProxy : engine::NativeProxy {
    std::vector<std::pair<int, std::string>> callbacks;
    void onCallback(int id, const std::string& content) override {
        callbacks.emplace_back(id, content);
    }
    void onEvent(const std::string&, const std::string&) override {}
    // Gives the first answer for the id, or nullopt when there is none, so a missing answer
    // differs from an empty one. A second answer to the same id does not show here; tests that
    // care count the callbacks.
    std::optional<std::string> Answer(int id) const {
        for (const auto& [i, c] : callbacks) {
            if (i == id) return c;
        }
        return std::nullopt;
    }
};

// Drives the host directly, without a client: a test calls a function by name with text arguments,
// steps the engine, and reads the answers that the proxy recorded under their callback ids.
class DesktopHostTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Log::SetQuiet(true);
        // In milliseconds. The analytics file records seconds, so its first line is expected to
        // say 1767225600.
        clock_ = std::make_shared<engine::ManualClock>(1767225600000);
        engine::Clock::SetCurrent(clock_);
        engine::DataFolder::SetPath(dir_.Path());
        // The line break at the end is deliberate: the id has to come back without it.
        dir_.Write("device-id", "engine-id\n");
    }
    void TearDown() override {
        engine::NativeBridge::Install(nullptr);
        engine::Clock::SetCurrent(nullptr);
    }
    // Each call installs a new host but hands it the same proxy, so answers from several hosts in
    // one test collect in one list and need distinct ids. The opener writes to this fixture
    // instead of starting a browser.
    std::shared_ptr<DesktopHost> Make(HostSettings settings = {}) {
        auto host = DesktopHost::Install(std::move(settings), [this](std::string_view url) {
            opened_.emplace_back(url);
            return true;
        });
        host->SetCallback("setCallback", proxy_);
        return host;
    }
    // Ads and store delays pass with the engine's steps, analytics and notifications go by the
    // clock. Moving both keeps them in line.
    void Step(float dt) {
        clock_->AdvanceSeconds(dt);
        engine::Engine::Step(dt);
    }

    engine::EngineInstance engine_;
    testing_support::TempFolder dir_;
    std::shared_ptr<engine::ManualClock> clock_;
    std::shared_ptr<RecordingProxy> proxy_ = std::make_shared<RecordingProxy>();
    std::vector<std::string> opened_;
};

TEST_F(DesktopHostTest, FunctionTableMatchesTheGame) {
    auto host = Make();
    // The client and the host each hold a table of ids. Walking the client's map finds a function
    // that was added or renumbered on one side only.
    for (const auto& [name, id] : gameclient::NativeModule::funcIdMap) {
        EXPECT_EQ(host->GetFunc(id), name) << id;
    }
    // Ids with no function, a negative one included, give an empty name.
    for (int unassigned : {7, 8, 9, 55, -1}) EXPECT_EQ(host->GetFunc(unassigned), "");
}

TEST_F(DesktopHostTest, AdsPlayForTheSetTimeThenReport) {
    struct Case {
        const char* name;
        const char* function;
        // Decides the result of videos only: the interstitial case sets it to false and still
        // reports true.
        bool videoCompletes;
        const char* finish;
    } cases[] = {
        {"video watched", "showVideoAds", true, R"({"Status":true})"},
        {"video set to fail", "showVideoAds", false, R"({"Status":false})"},
        {"interstitial", "showInterAds", false, R"({"Status":true})"},
    };
    // The proxy is shared by the three hosts, so each case takes its own pair: 101 and 102, 103
    // and 104, 105 and 106.
    int id = 100;
    for (const auto& c : cases) {
        HostSettings settings;
        settings.videoCompletes = c.videoCompletes;
        auto host = Make(settings);
        const int start = ++id;
        const int finish = ++id;
        host->Call(c.function, {"p", std::to_string(start), std::to_string(finish)});
        EXPECT_TRUE(host->IsAdPlaying()) << c.name;
        EXPECT_FALSE(proxy_->Answer(start)) << c.name;  // never inside the call
        Step(0.5f);
        EXPECT_EQ(proxy_->Answer(start), "{}") << c.name;
        // 0.5 + 4 * 0.5 = 2.5 s of the default 3 s. The next half second ends the ad, and its
        // finish is reported in that same step.
        for (int i = 0; i < 4; ++i) Step(0.5f);
        EXPECT_FALSE(proxy_->Answer(finish)) << c.name;
        // Steps of 0.5 add up without rounding, so the rest can be compared exactly.
        EXPECT_DOUBLE_EQ(host->AdSecondsLeft(), 0.5) << c.name;
        Step(0.5f);
        EXPECT_EQ(proxy_->Answer(finish), c.finish) << c.name;
        EXPECT_FALSE(host->IsAdPlaying()) << c.name;
    }
}

TEST_F(DesktopHostTest, VideoClosedEarlyIsNotComplete) {
    auto host = Make();
    EXPECT_EQ(host->Call("isVideoAdsReady", {""}), "true");
    host->Call("showVideoAds", {"", "1", "2"});
    host->Call("showInterAds", {"", "3", "4"});  // another ad while one plays: refused
    Step(0.1f);
    // The refusal goes to the finish id, so the caller is told that its ad is over. The start id 3
    // stays silent because that ad never began.
    EXPECT_EQ(proxy_->Answer(4), DesktopHost::FailureContent("showInterAds"));
    EXPECT_FALSE(proxy_->Answer(3));
    EXPECT_TRUE(host->IsVideoPlaying());
    host->CloseAdEarly();
    // The result of closing is delivered by the next step, as with every other answer.
    Step(0.1f);
    EXPECT_EQ(proxy_->Answer(2), R"({"Status":false})");
    // 4 s more, past the point where the video would have ended by itself.
    for (int i = 0; i < 40; ++i) Step(0.1f);
    // The three are the refusal under 4, the start under 1 and the finish under 2.
    EXPECT_EQ(proxy_->callbacks.size(), 3u);  // the video does not report a second time
}

TEST_F(DesktopHostTest, InterstitialsAreSkippableOnlyAfterTheCountdown) {
    struct Case {
        const char* name;
        bool waitsForSkip;
        bool endsByItself;
    } cases[] = {{"headless", false, true}, {"window", true, false}};
    // Each case uses two ids for its start and finish: 201 and 202, then 203 and 204.
    int id = 200;
    for (const auto& c : cases) {
        HostSettings settings;
        settings.interWaitsForSkip = c.waitsForSkip;
        auto host = Make(settings);
        const int finish = id + 2;
        host->Call("showInterAds", {"win", std::to_string(id + 1), std::to_string(finish)});
        id += 2;
        Step(1.0f);
        EXPECT_FALSE(host->CanCloseAd()) << c.name;
        EXPECT_FALSE(host->CloseAdEarly()) << c.name;  // the countdown still runs
        // One second of three. The fraction has no exact binary value, hence the tolerance.
        EXPECT_NEAR(host->AdProgress(), 1.0 / 3.0, 1e-9) << c.name;
        Step(2.0f);
        // 3.1 s in all: the countdown is over, and only the setting decides whether the ad is
        // still there.
        Step(0.1f);
        EXPECT_EQ(host->IsAdPlaying(), !c.endsByItself) << c.name;
        if (!c.endsByItself) {
            for (int i = 0; i < 20; ++i) Step(1.0f);
            EXPECT_TRUE(host->IsAdPlaying()) << c.name;  // waits for the player
            EXPECT_TRUE(host->CanCloseAd()) << c.name;
            EXPECT_TRUE(host->CloseAdEarly()) << c.name;
            Step(0.1f);
        }
        // An interstitial the player closed counts as finished, unlike a video closed early, which
        // reports false.
        EXPECT_EQ(proxy_->Answer(finish), R"({"Status":true})") << c.name;
    }
}

TEST_F(DesktopHostTest, BannerTakesItsStripUntilHidden) {
    auto host = Make();
    host->Call("showBannerAds", {"", "1", "2", "false"});
    EXPECT_TRUE(host->IsBannerShown());
    EXPECT_FALSE(host->IsBannerAtTop());
    Step(0.1f);
    EXPECT_EQ(proxy_->Answer(1), "{}");
    // A banner has no running time: its start is answered at the next step, its finish only when
    // it is hidden or replaced.
    EXPECT_FALSE(proxy_->Answer(2));
    host->Call("showBannerAds", {"", "3", "4", "true"});  // the new banner replaces the old
    EXPECT_TRUE(host->IsBannerAtTop());
    host->Call("hideBannerAds", {});
    EXPECT_FALSE(host->IsBannerShown());
    Step(0.1f);
    // Replacing the first banner finished it, so its id 2 is answered although only the second was
    // hidden.
    EXPECT_EQ(proxy_->Answer(2), R"({"Status":true})");
    EXPECT_EQ(proxy_->Answer(3), "{}");
    EXPECT_EQ(proxy_->Answer(4), R"({"Status":true})");
    host->Call("hideBannerAds", {});  // nothing shown: nothing answered
    Step(0.1f);
    EXPECT_EQ(proxy_->callbacks.size(), 4u);
}

TEST_F(DesktopHostTest, IdentityComesFromTheDataFolderAndSettings) {
    auto plain = Make();
    EXPECT_EQ(plain->Call("getDeviceID", {}), "engine-id");
    EXPECT_EQ(plain->Call("getChannelName", {}), "desktop");
    EXPECT_EQ(plain->Call("getPkgType", {}), "desktop");
    EXPECT_EQ(plain->Call("getDeviceInfo", {}),
              R"({"os":"linux","model":"desktop","version":"1.0.0"})");

    // A settings file that mixes valid members with a negative duration and a text where a boolean
    // belongs, to show that one bad member does not spoil the rest.
    dir_.Write(HostSettings::kFileName,
               R"({"channelName":"VIVO","deviceId":"set-id","version":"2.1","adSeconds":-4,
                   "deviceInfo":{"model":"tv","ram":4},"config":{"TypeName":"desk"},"videoReady":"no"})");
    const HostSettings s = HostSettings::Load(dir_ / HostSettings::kFileName);
    // A negative duration is raised to 0 instead of falling back to the default of 3.
    EXPECT_EQ(s.adSeconds, 0);
    EXPECT_TRUE(s.videoReady);  // wrong kind: default kept
    auto set = Make(s);
    EXPECT_EQ(set->Call("getDeviceID", {}), "set-id");
    EXPECT_EQ(set->Call("getChannelName", {}), "VIVO");
    // The "deviceInfo" members are laid over the standard ones: "model" is replaced in its place,
    // "ram" is added at the end, "os" stays, and the version comes from its own setting.
    EXPECT_EQ(set->Call("getDeviceInfo", {}),
              R"({"os":"linux","model":"tv","version":"2.1","ram":4})");
    set->Call("init", {"9"});
    Step(0.1f);
    // The game's configuration is passed on as it stands in the settings. The desktop has no login
    // data, and says so with an explicit null.
    EXPECT_EQ(proxy_->Answer(9), R"({"Config":{"TypeName":"desk"},"LoginData":null})");

    dir_.Write(HostSettings::kFileName, "{broken");
    // A file that cannot be parsed gives the same defaults as one that does not exist, so neither
    // stops the start.
    EXPECT_EQ(HostSettings::Load(dir_ / HostSettings::kFileName).channelName, "desktop");
    EXPECT_EQ(HostSettings::Load(dir_ / "missing.json").adSeconds, 3.0);
}

TEST_F(DesktopHostTest, SettingsOfTheWrongKindKeepTheirDefaultAndAreLoggedByName) {
    std::vector<std::string> warnings;
    // Collects warnings only. The sink gets its lines even though SetUp has made the log quiet.
    const int sink = engine::Log::AddSink([&](engine::LogLevel level, std::string_view line) {
        if (level == engine::LogLevel::Warning) warnings.emplace_back(line);
    });
    // Five members are of the wrong kind: a number as text, a text as number, 0 for a boolean, an
    // array for an object, and null. "version" and "reviewUrl" are right and have to be taken
    // over.
    const HostSettings s = HostSettings::FromJson(*JObject::Parse(
        R"({"adSeconds":"5","channelName":7,"videoCompletes":0,"config":[1],"deviceId":null,
            "version":"2.0","reviewUrl":"https://r.example"})"));
    // The sink holds a reference to the local list, so it is removed before the test ends, and no
    // later line can get into the counts.
    engine::Log::RemoveSink(sink);
    EXPECT_EQ(s.adSeconds, 3.0);
    EXPECT_EQ(s.channelName, "desktop");
    EXPECT_TRUE(s.videoCompletes);
    EXPECT_EQ(s.config.Count(), 0);
    EXPECT_FALSE(s.deviceId.has_value());
    EXPECT_EQ(s.version, "2.0");
    EXPECT_EQ(s.reviewUrl, "https://r.example");
    // One warning for each wrong member and none for the two valid ones.
    ASSERT_EQ(warnings.size(), 5u);
    // The quotes belong to the searched text, so a warning has to name the member as it is written
    // in the file. The order of the warnings does not matter.
    for (const char* member :
         {"\"adSeconds\"", "\"channelName\"", "\"videoCompletes\"", "\"config\"", "\"deviceId\""}) {
        bool named = false;
        for (const auto& w : warnings) named |= w.find(member) != std::string::npos;
        EXPECT_TRUE(named) << member;
    }
}

TEST_F(DesktopHostTest, ReportEventAppendsOneJsonLine) {
    auto host = Make();
    // Platform, event id and parameters. The parameters come as JSON text and are stored as an
    // object, not as a quoted string.
    host->Call("reportEvent", {"", "Level_Start", R"({"LV1":1})"});
    clock_->AdvanceSeconds(2);
    // Parameters that do not parse become an empty object; the event itself is still written.
    host->Call("reportEvent", {"gp", "Ad_Is_Play", "not json"});
    EXPECT_EQ(
        dir_.Read("analytics.jsonl"),
        "{\"time\":1767225600,\"platform\":\"\",\"id\":\"Level_Start\",\"params\":{\"LV1\":1}}\n"
        "{\"time\":1767225602,\"platform\":\"gp\",\"id\":\"Ad_Is_Play\",\"params\":{}}\n");
}

// A host installed directly, without the window's cover, passes the request straight on to the
// engine.
TEST_F(DesktopHostTest, QuitGoesThroughTheEngine) {
    auto host = Make();
    EXPECT_FALSE(engine::Engine::IsQuitRequested());
    host->Call("quit", {});
    EXPECT_TRUE(engine::Engine::IsQuitRequested());
}

TEST_F(DesktopHostTest, OnlyWebAddressesAreOpened) {
    HostSettings settings;
    settings.reviewUrl = "https://store.example/review";
    auto host = Make(settings);
    host->Call("openWebView", {"https://example.org/help?a=1&b=2"});
    host->Call("openWebView", {"file:///etc/passwd"});
    host->Call("openWebView", {"https://x.example/;rm -rf ~"});
    // The address is the third argument. The text and the picture's path do not reach the opener,
    // and with an empty address nothing is opened.
    host->Call("share", {"text", "/tmp/shot.png", "http://example.org/s"});
    host->Call("share", {"text", "", ""});
    host->Call("review", {});
    host->Call("moreGame", {});  // no address set
    // Three of the seven calls get through, in the order they were made.
    EXPECT_EQ(opened_,
              (std::vector<std::string>{"https://example.org/help?a=1&b=2", "http://example.org/s",
                                        "https://store.example/review"}));
}

TEST_F(DesktopHostTest, WhatTheDesktopCannotDoAnswersWithTheFailureForm) {
    auto host = Make();
    // The place of the callback id depends on the function: "savePhoto" has it first, "login" and
    // "order" last. Ids 11 to 20 show that each is picked from the right place.
    const std::pair<const char*, std::vector<std::string>> calls[] = {
        {"cameraScan", {"11"}},
        {"savePhoto", {"12", "a.png", "AQID"}},
        {"checkCloudArchive", {"save", "13"}},
        {"uploadCloudArchive", {"save", "14"}},
        {"downloadCloudArchive", {"save", "15"}},
        {"removeCloudArchive", {"save", "16"}},
        {"connectSNS", {"fb", "17"}},
        {"fetchAppLinkData", {"18"}},
        {"login", {"{}", "19"}},
        {"order", {"{}", "20"}},
    };
    // The direct result is an empty text; the failure itself comes later through the callback.
    for (const auto& [function, args] : calls) EXPECT_EQ(host->Call(function, args), "");
    host->Call("login", {"{}", "-1"});  // no callback: nothing to answer
    Step(0.1f);
    // One answer for each of the ten ids. The extra login with -1 adds none.
    ASSERT_EQ(proxy_->callbacks.size(), 10u);
    for (const auto& [id, content] : proxy_->callbacks) {
        const JObject answer = JObject::OptParse(content);
        EXPECT_FALSE(answer["Status"].AsBool()) << id;
        EXPECT_EQ(answer["Code"].AsInt(), -1) << id;
    }
    EXPECT_EQ(host->Call("showLeaderboard", {"x"}), "");  // no callback: logged only
}

TEST_F(DesktopHostTest, TheStoreAnswersAsItsSettingsSayAfterTheDelay) {
    // Products are looked up by store id or by the numeric id written as text, here "7". Whatever
    // is not listed gets the "default" outcome.
    dir_.Write(HostSettings::kFileName,
               R"({"hotUpdate": true, "store": {"delay": 0.5, "default": "cancelled",
                             "products": {"coins": "paid", "7": "failed", "vip": "paid",
                                          "gems": "free"}}})");
    const HostSettings settings = HostSettings::Load(dir_ / HostSettings::kFileName);
    EXPECT_TRUE(settings.hotUpdate);
    EXPECT_FALSE(HostSettings{}.hotUpdate);  // off as the game ships
    ASSERT_TRUE(settings.store.has_value());
    EXPECT_EQ(settings.store->products.count("gems"), 0u);  // not an outcome: ignored
    auto host = Make(settings);
    // For "order" and "restore" a paid outcome repeats the request's fields with a status. For
    // "checkSubscription" it means that the subscription is available, while a cancelled outcome
    // is a successful answer saying that it is not; only "failed" makes the check itself fail. A
    // request that is not JSON names no product and so gets the default. An order without an
    // "orderId" is given one made by the host, "desktop-1" for the first.
    struct Case {
        const char* function;
        const char* info;
        const char* answer;
    } cases[] = {
        {"order", R"({"id": 1, "storeID": "coins", "orderId": "o-9"})",
         R"({"Status":true,"id":1,"storeID":"coins","orderId":"o-9"})"},
        {"order", R"({"id": 1, "storeID": "coins"})",
         R"({"Status":true,"id":1,"storeID":"coins","orderId":"desktop-1"})"},
        {"order", R"({"id": 7, "storeID": ""})",
         R"({"Status":false,"Code":-1,"Msg":"the store declined"})"},
        {"order", R"({"id": 8, "storeID": "other"})",
         R"({"Status":false,"Code":1,"Msg":"cancelled by the player"})"},
        {"order", "not json", R"({"Status":false,"Code":1,"Msg":"cancelled by the player"})"},
        {"restore", R"({"id": 1, "storeID": "coins"})",
         R"({"Status":true,"id":1,"storeID":"coins"})"},
        {"checkSubscription", R"({"id": 3, "storeID": "vip"})",
         R"({"Status":true,"IsAvailable":true})"},
        {"checkSubscription", R"({"id": 4, "storeID": "none"})",
         R"({"Status":true,"IsAvailable":false})"},
        {"checkSubscription", R"({"id": 7})",
         R"({"Status":false,"Code":-1,"Msg":"the store declined"})"},
    };
    // Every case gets its own id, from 41 on, because the proxy keeps the earlier answers.
    int id = 40;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.function) + " " + c.info);
        ++id;
        EXPECT_EQ(host->Call(c.function, {c.info, std::to_string(id)}), "");
        // 0.4 s is short of the 0.5 s delay; the 0.2 s that follow bring it to 0.6 s.
        Step(0.4f);
        EXPECT_FALSE(proxy_->Answer(id));
        Step(0.2f);
        EXPECT_EQ(proxy_->Answer(id), c.answer);
    }
}

TEST_F(DesktopHostTest, WithoutStoreSettingsPurchasesFail) {
    // A text is not a store description, so the store stays unset, just as if the member were
    // missing.
    dir_.Write(HostSettings::kFileName, R"({"store": "paid"})");
    auto host = Make(HostSettings::Load(dir_ / HostSettings::kFileName));
    for (const char* function : {"order", "restore", "checkSubscription"}) {
        host->Call(function, {R"({"id": 1, "storeID": "coins"})", "60"});
        Step(0.1f);
        EXPECT_EQ(proxy_->Answer(60), DesktopHost::FailureContent(function)) << function;
        // Id 60 is used again in the next round, and Answer returns the first match, so an old
        // answer left in the list would be checked instead of the new one.
        proxy_->callbacks.clear();
    }
}

TEST_F(DesktopHostTest, NotificationsAreRecorded) {
    auto host = Make();
    // The arguments arrive as text: title, message, time and the daily flag. The host turns the
    // last two into a number and a boolean.
    host->Call("localNotification", {"Spin", "Ready", "1767229200", "true"});
    ASSERT_EQ(host->Notifications().size(), 1u);
    EXPECT_EQ(host->Notifications()[0].time, 1767229200);
    EXPECT_TRUE(host->Notifications()[0].isRepeatDay);
    host->Call("cleanNotification", {});
    EXPECT_TRUE(host->Notifications().empty());
    // The setting arrives as JSON text and is kept by the host, which can be asked for it
    // afterwards.
    host->Call("updateAdsConfig", {R"({"IsRemoveAds":true})"});
    EXPECT_TRUE(host->RemoveAds());
}

TEST_F(DesktopHostTest, ScheduledNotificationsOutliveTheRunAndShowWhenDue) {
    std::vector<std::string> lines;
    const int sink = engine::Log::AddSink(
        [&](engine::LogLevel, std::string_view line) { lines.emplace_back(line); });
    {
        // The first host lives only in this block. What the second one knows can only come from
        // the data folder they share.
        auto host = Make();
        // Due 2 s from now, in milliseconds, and not daily, so it disappears once shown.
        host->Call("localNotification",
                   {"Spin", "Ready", std::to_string(clock_->NowUnixMs() + 2000), "false"});
    }
    auto host = Make();  // the next start finds it
    ASSERT_EQ(host->Notifications().size(), 1u);
    Step(0.5f);
    EXPECT_EQ(host->Notifications().size(), 1u);  // not due yet
    // Brings the total to 2.5 s, past the due time of 2 s.
    for (int i = 0; i < 4; ++i) Step(0.5f);
    EXPECT_TRUE(host->Notifications().empty());
    // The sink refers to the local list, so it is removed before the lines are searched and before
    // the list goes away.
    engine::Log::RemoveSink(sink);
    // The test has no notification service: the line is the notification.
    EXPECT_NE(std::find(lines.begin(), lines.end(), "[DesktopHost] notification: Spin - Ready"),
              lines.end());
}

TEST(OpenUrlTest, AcceptsOnlyPlainWebAddresses) {
    struct Case {
        const char* url;
        bool allowed;
    } cases[] = {
        {"https://example.org", true},
        {"HTTP://Example.org/a?b=c", true},
        {"http://", false},
        {"https:///path", false},
        {"ftp://example.org", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"https://example.org/a b", false},
        {"https://example.org/\nx", false},
        {"-https://example.org", false},
        {"", false},
    };
    for (const auto& c : cases) EXPECT_EQ(engine::OpenUrl::IsAllowed(c.url), c.allowed) << c.url;
    engine::Log::SetQuiet(true);
    // Open applies the same rule itself, so a caller that skips IsAllowed still gets false.
    EXPECT_FALSE(engine::OpenUrl::Open("file:///etc/passwd"));
}

}  // namespace
}  // namespace desktop
