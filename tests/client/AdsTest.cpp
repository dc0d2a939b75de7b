// Ads: interstitial pacing, rewarded-video results, the native-ad rectangle, remove-ads periods.

#include "client/AdService.h"
#include "client/AdsModule.h"
#include "client/Defines.h"
#include "engine/core/Node.h"
#include "engine/core/SceneManager.h"
#include "engine/storage/Prefs.h"
#include "framework/localization/LocalizedDict.h"
#include "framework/security/PlayerPrefsAES.h"
#include "tests/client/ClientFixture.h"

namespace gameclient::testing {
namespace {

using kitbase::json::JObject;
using kitbase::security::PlayerPrefsAES;

// The service with the game layer's music and tips recorded.
class RecordingAdService : public AdService {
  public:
    // Tips pile up for the life of the service, so a test that runs several cases clears this list
    // between them.
    std::vector<std::string> tips;
    std::vector<std::string> music;

  protected:
    // Both hooks write to one vector, so a test can check the order of pause and resume as well as
    // their number.
    void PauseMusic() override { music.push_back("pause"); }
    void ResumeMusic() override { music.push_back("resume"); }
    void ShowTip(const std::string& text) override { tips.push_back(text); }
};

// The tests drive their own service_ but set its configuration through client_. SetUp leaves Load
// to each test, because settings, stored periods or listeners often have to be in place before it
// runs.
class AdsTest : public ClientFixture {
  protected:
    void SetUp() override {
        ClientFixture::SetUp();
        client_ = StartClient();
        auto& dict = kitbase::localization::LocalizedDict::Ins().Dict;
        // The "T:" prefix differs from the bare key, so a tip that matches proves the text went
        // through the dictionary.
        dict["Video_Not_Complete"] = "T:Video_Not_Complete";
        dict["Video_Not_Ready"] = "T:Video_Not_Ready";
        service_ = std::make_unique<RecordingAdService>();
    }
    void TearDown() override {
        // The service goes first, while the client fixture it was used with is still standing.
        service_.reset();
        kitbase::localization::LocalizedDict::Ins().UnLoad();
        ClientFixture::TearDown();
    }
    // The finish callback id of the last show call of that function.
    int FinishId(const std::string& function) {
        // For the show calls, argument 0 is the placement, 1 the start callback id and 2 the
        // finish callback id. The function must have been called since the last ClearCalls,
        // because back() on an empty list is undefined.
        return std::stoi(host_->CallsOf(function).back().args.at(2));
    }
    int StartId(const std::string& function) {
        return std::stoi(host_->CallsOf(function).back().args.at(1));
    }

    Client* client_ = nullptr;
    std::unique_ptr<RecordingAdService> service_;
};

TEST_F(AdsTest, InterstitialsArePacedPerPlacement) {
    // A target of 3 shows every third request, and each placement has its own count. The first two
    // "win" requests are refused, the third shows and starts the count again. The fourth is number
    // 1, the "lose" and other requests in between leave it alone, and the last two are numbers 2
    // and 3, so only the final one shows.
    client_->Config->UpdateServerConfig(JObject{{"InterAd", JObject{{"win", 3}, {"lose", 1}}}});
    service_->Load();
    struct Case {
        const char* placement;
        bool shown;
    } cases[] = {{"win", false}, {"win", false}, {"win", true},        {"win", false},
                 {"lose", true}, {"lose", true}, {"ReturnGame", true},  // missing: target 0
                 {"", true},     {"win", false}, {"win", true}};
    int step = 0;
    for (const auto& c : cases) {
        EXPECT_EQ(service_->ShowInter(c.placement), c.shown)
            << "request " << step << " " << c.placement;
        ++step;
    }
    // Six rows of the table expect an ad, so a refused request must not reach the host at all.
    EXPECT_EQ(host_->CallsOf("showInterAds").size(), 6u);

    // Without an "InterAd" object every request shows; the configuration is re-read on change.
    client_->Config->UpdateThirdConfig(JObject{{"InterAd", "off"}});
    // The last "win" in the table was shown, so its count has just begun again and a target of 3
    // would refuse this request. That it shows proves the text in the third layer replaced the
    // server's object without a second Load.
    EXPECT_TRUE(service_->ShowInter("win"));
}

TEST_F(AdsTest, RemoveAdsPeriodShowsNothingAndCountsNothing) {
    // With a target of 2, the first request after the period must be refused as number 1 and the
    // next shown as number 2.
    client_->Config->UpdateServerConfig(JObject{{"InterAd", JObject{{"win", 2}}}});
    service_->Load();
    service_->RemoveAds = true;
    EXPECT_FALSE(service_->ShowInter("win"));
    EXPECT_FALSE(service_->ShowInter("win"));
    service_->RemoveAds = false;
    EXPECT_FALSE(service_->ShowInter("win"));  // the first counted request
    EXPECT_TRUE(service_->ShowInter("win"));
}

TEST_F(AdsTest, InterstitialRaisesItsStatEventsAndPausesMusic) {
    // No "InterAd" object is set here, so each placement shows on its first request and the
    // assertion inside the loop can hold.
    service_->Load();
    struct Case {
        const char* placement;
        std::vector<std::string> events;
    } cases[] = {{"win", {"Ad_Is_Play", "Ad_Is_Level_Play"}},
                 {"lose", {"Ad_Is_Play", "Ad_Is_Level_Play"}},
                 {"ReturnGame", {"Ad_Is_Play", "Ad_Is_Resume_Play"}},
                 {"pause", {"Ad_Is_Play"}}};
    for (const auto& c : cases) {
        // The checks below use front() and back() on the recorded calls, so calls left from the
        // previous placement would mix into this one.
        host_->ClearCalls();
        service_->music.clear();
        int started = 0;
        int finished = 0;
        ASSERT_TRUE(service_->ShowInter(
            c.placement, [&] { ++finished; }, [&] { ++started; }));
        std::vector<std::string> events;
        for (const auto& r : host_->CallsOf("reportEvent")) events.push_back(r.args.at(1));
        EXPECT_EQ(events, c.events) << c.placement;
        // The event's parameters are one key named after the placement with the value 1, for
        // example {"win":1}. Only the first event's parameters are checked.
        EXPECT_EQ(host_->CallsOf("reportEvent").front().args.at(2),
                  "{\"" + std::string(c.placement) + "\":1}");
        // The host answers the start id before the finish id, as in a real showing, and a frame
        // runs before the counts are read.
        host_->Respond(StartId("showInterAds"), "{}", Mode::AtOnce);
        host_->Respond(FinishId("showInterAds"), "{}", Mode::AtOnce);
        Step();
        EXPECT_EQ(started, 1);
        EXPECT_EQ(finished, 1);
        EXPECT_EQ(service_->music, (std::vector<std::string>{"pause", "resume"}));
    }
}

// Only an object whose Status is true earns the reward. A false, absent or unreadable status ends
// in the same "not complete" tip, while a video that isn't ready gives its own tip without a show
// call.
TEST_F(AdsTest, RewardedVideoResults) {
    struct Case {
        const char* name;
        bool ready;
        const char* result;  // nullptr: never answered
        int rewards;
        std::vector<std::string> tips;
    } cases[] = {
        {"watched", true, R"({"Status":true})", 1, {}},
        {"closed early", true, R"({"Status":false})", 0, {"T:Video_Not_Complete"}},
        {"no status", true, "{}", 0, {"T:Video_Not_Complete"}},
        {"not an object", true, "oops", 0, {"T:Video_Not_Complete"}},
        {"not ready", false, nullptr, 0, {"T:Video_Not_Ready"}},
    };
    for (const auto& c : cases) {
        host_->ClearCalls();
        service_->tips.clear();
        host_->SetResult("isVideoAdsReady", c.ready ? "true" : "false");
        int rewards = 0;
        service_->ShowVideo([&] { ++rewards; });
        // An unready video has no finish id to look up, so the answer is sent only in the other
        // branch.
        if (!c.ready) {
            EXPECT_TRUE(host_->CallsOf("showVideoAds").empty()) << c.name;
        } else {
            EXPECT_EQ(host_->CallsOf("showVideoAds").back().args.at(0), "") << c.name;
            host_->Respond(FinishId("showVideoAds"), c.result, Mode::AtOnce);
        }
        Step();
        EXPECT_EQ(rewards, c.rewards) << c.name;
        EXPECT_EQ(service_->tips, c.tips) << c.name;
    }
}

TEST_F(AdsTest, VideoRewardReachesOnlyALiveOwnerAtTheEndOfTheFrame) {
    host_->SetResult("isVideoAdsReady", "true");
    struct Case {
        const char* name;
        bool destroyOwner;
        int rewards;
    } cases[] = {{"owner alive", false, 1}, {"owner closed meanwhile", true, 0}};
    for (const auto& c : cases) {
        engine::Node* dialog = engine::Node::Create("GetCoinDialog");
        int rewards = 0;
        std::vector<std::string> order;
        // The start callback is left empty and the third argument ties the reward to the dialog,
        // which may be gone when the host answers.
        service_->ShowVideo(
            [&] {
                ++rewards;
                order.push_back("reward");
            },
            {}, engine::Ref<engine::Object>(dialog));
        // The frame between Destroy and the host's answer makes sure the owner is gone before the
        // result arrives.
        if (c.destroyOwner) {
            engine::Destroy(dialog);
            Step();
        }
        host_->Respond(FinishId("showVideoAds"), R"({"Status":true})", Mode::AtOnce);
        Step();
        EXPECT_EQ(rewards, c.rewards) << c.name;
        // In the other case the dialog has already been destroyed and the pointer must not be used
        // again.
        if (!c.destroyOwner) engine::Destroy(dialog);
        Step();
    }
}

TEST_F(AdsTest, CornerInfoGivesScreenFractionsFromTheTop) {
    // The expected texts read left, top, width and height as fractions of this screen, with the
    // top measured downwards. The bottom band reaches from 0 to 0.25 counted from below, so its
    // top is 1 - 0.25 = 0.75 and its height 0.25.
    engine::Engine::SetScreenSize({1080, 1920});
    struct Case {
        const char* name;
        engine::Vec2 anchorMin, anchorMax;
        const char* expected;
    } cases[] = {
        {"full screen", {0, 0}, {1, 1}, "0|0|1|1"},
        {"top-left quarter", {0, 0.5f}, {0.5f, 1}, "0|0|0.5|0.5"},
        {"bottom band", {0, 0}, {1, 0.25f}, "0|0.75|1|0.25"},
    };
    for (const auto& c : cases) {
        engine::Node* rect = engine::Node::Create(c.name);
        rect->anchorMin = c.anchorMin;
        rect->anchorMax = c.anchorMax;
        // With no extra size the rectangle covers exactly the area between its anchors, which
        // keeps the expected fractions simple.
        rect->sizeDelta = {0, 0};
        EXPECT_EQ(AdsModule::GetCornerInfo(*rect, {}), c.expected) << c.name;
        engine::DestroyImmediate(rect);
    }
    // Through a camera the corners are taken as it maps them.
    engine::Node* rect = engine::Node::Create("camera");
    rect->anchorMin = {0, 0};
    rect->anchorMax = {1, 1};
    rect->sizeDelta = {0, 0};
    // Dividing by twice the screen size maps the top right corner (1080, 1920) to (0.5, 0.5). The
    // full-screen rectangle then fills the lower left quarter, so its top is 1 - 0.5 = 0.5.
    auto half = [](engine::Vec2 w) { return engine::Vec2{w.x / 2160, w.y / 3840}; };
    EXPECT_EQ(AdsModule::GetCornerInfo(*rect, half), "0|0.5|0.5|0.5");
}

TEST_F(AdsTest, NativeAdsNeedARectangle) {
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"[AdModule]:ShowNative Rect is NULL", [&] { client_->Ads->ShowNative(nullptr, {}, "p"); }},
        {"[AdModule]:ShowFloat Rect is NULL", [&] { client_->Ads->ShowFloat(nullptr, {}, "p"); }},
        {"[AdModule]:ShowBox Rect is NULL", [&] { client_->Ads->ShowBox(nullptr, {}, "p"); }},
    };
    for (const auto& [message, show] : cases) {
        show();
        EXPECT_TRUE(Logged(message)) << message;
    }
    // A missing rectangle must end in the log line alone. The call with a real node below shows
    // that the same route does reach the host otherwise.
    EXPECT_TRUE(host_->CallsOf("showNativeAds").empty());
    EXPECT_TRUE(host_->CallsOf("showFloatAds").empty());
    EXPECT_TRUE(host_->CallsOf("showBoxAds").empty());
    engine::Node* rect = engine::Node::Create("ad");
    client_->Ads->ShowNative(rect, {}, "home");
    ASSERT_EQ(host_->CallsOf("showNativeAds").size(), 1u);
    EXPECT_EQ(host_->CallsOf("showNativeAds")[0].args.at(0), "home");
}

TEST_F(AdsTest, StoredPeriodInThePastEndsAtOnce) {
    // The stored value is the end of the period in Unix seconds, not its length, so this one ended
    // five seconds ago.
    PlayerPrefsAES::SetLong(Defines::RemoveAdsTime, clock_->NowUnixSeconds() - 5);
    std::vector<int64_t> changes;
    // The listener has to be added before Load, since Load itself reports the time left, here the
    // negative -5.
    service_->AddRemoveAdsChange([&](int64_t left) { changes.push_back(left); });
    service_->Load();
    EXPECT_EQ(changes, (std::vector<int64_t>{-5}));
    EXPECT_FALSE(service_->RemoveAds);
}

TEST_F(AdsTest, UndecipherableStoredPeriodReadsAsNone) {
    // Prefs writes this text unenciphered under the key that PlayerPrefsAES reads, so deciphering
    // fails. Load must then act as if nothing were stored, with no exception and no change
    // reported.
    engine::Prefs::SetString(PlayerPrefsAES::StoreKey(Defines::RemoveAdsTime), "#garbage#");
    int changes = 0;
    service_->AddRemoveAdsChange([&](int64_t) { ++changes; });
    EXPECT_NO_THROW(service_->Load());
    EXPECT_EQ(changes, 0);
    EXPECT_FALSE(service_->RemoveAds);
}

TEST_F(AdsTest, NewPeriodCountsDownOnceASecond) {
    client_->Config->UpdateNativeConfig(JObject{{"RemoveAdsTime", 3}});
    service_->Load();
    std::vector<int64_t> changes;
    const int h = service_->AddRemoveAdsChange([&](int64_t left) { changes.push_back(left); });
    service_->AddRemoveAdsTime();
    EXPECT_TRUE(service_->RemoveAds);
    // The end time is stored as soon as the period begins, which is what lets it be picked up
    // again later.
    EXPECT_EQ(PlayerPrefsAES::GetLong(Defines::RemoveAdsTime, 0), clock_->NowUnixSeconds() + 3);
    EXPECT_FALSE(service_->ShowInter("win"));
    // Eight frames of half a second make four seconds, one more than the period, so the list also
    // shows that nothing is reported after 0.
    Steps(8, 0.5f);
    EXPECT_EQ(changes, (std::vector<int64_t>{3, 2, 1, 0}));
    EXPECT_FALSE(service_->RemoveAds);
    // The listener refers to a local vector, while the service lives on until TearDown.
    service_->RemoveRemoveAdsChange(h);
}

TEST_F(AdsTest, APeriodOutlivesARestart) {
    engine::SceneManager::RegisterScene("Menu", [] {});
    client_->Config->UpdateNativeConfig(JObject{{"RemoveAdsTime", 4}});
    service_->Load();
    service_->AddRemoveAdsTime();
    // This uses up one of the four seconds, so at most three are left after the restart.
    Steps(2, 0.5f);
    Client::RestartGame();  // the period's routine goes with the old client
    // The old pointer is of no use after the restart, so the fixture takes the new client.
    // service_ is the same object throughout and isn't loaded again.
    client_ = StartClient();
    EXPECT_FALSE(service_->ShowInter(""));  // still in the period, now ticking on the new client
    EXPECT_TRUE(service_->RemoveAds);
    // Four more seconds cover the rest of the period, so the flag must have dropped by the end.
    Steps(8, 0.5f);
    EXPECT_FALSE(service_->RemoveAds);
    EXPECT_TRUE(service_->ShowInter(""));
}

TEST_F(AdsTest, InitAsksForAdsAndUpdateSendsTheFlag) {
    // The client started in SetUp made this call; nothing in this test asks for it.
    EXPECT_EQ(host_->CallsOf("initAds").size(), 1u);
    client_->Ads->UpdateAdsConfig();
    EXPECT_EQ(host_->CallsOf("updateAdsConfig").at(0).args.at(0), R"({"IsRemoveAds":false})");
    // It starts as true so that a callback reporting failure would be noticed.
    bool rewarded = true;
    client_->Ads->ShowTarnAd([&](bool ok) { rewarded = ok; });  // not TV mode: nothing at all
    EXPECT_TRUE(rewarded);
}

}  // namespace
}  // namespace gameclient::testing
