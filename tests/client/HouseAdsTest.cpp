// House ads: the hide window, the open-API envelope with exactly one answer, the ad record,
// and a reward claimed at most once.

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <vector>

#include "client/AdShowTime.h"
#include "client/TarnAdInfo.h"
#include "client/TarnAds.h"
#include "tests/client/ClientFixture.h"
#include "tests/engine/net/LocalPeers.h"

namespace gameclient::testing {
namespace {

using kitbase::json::JArray;
using kitbase::json::JObject;

// A window is [[first day, last day], [from hour, to hour]], with Sunday as 0. Both days are
// included and the range may wrap, so [6, 1] covers 6, 0 and 1. The from hour hides and the to
// hour shows again, so [0, 24] hides whole days.
TEST(AdShowTimeTest, HidesOnTheListedDaysBetweenTheHours) {
    engine::Log::SetQuiet(true);
    struct Case {
        const char* config;
        int weekDay, hour;
        bool shown;
    } cases[] = {
        {"[[6, 1], [9, 18]]", 6, 9, false},   // Saturday, wrapping past Sunday
        {"[[6, 1], [9, 18]]", 0, 17, false},  // Sunday
        {"[[6, 1], [9, 18]]", 1, 12, false},  // Monday
        {"[[6, 1], [9, 18]]", 1, 18, true},   // the end hour shows
        {"[[6, 1], [9, 18]]", 1, 8, true},
        {"[[6, 1], [9, 18]]", 2, 12, true},   // Tuesday
        {"[[0, 2], [0, 24]]", 2, 23, false},
        {"[[0, 2], [0, 24]]", 3, 0, true},
        {"[[3, 3], [20, 22]]", 3, 21, false},
        {"[[3, 3], [20, 22]]", 3, 22, true},
        {"[[3, 3], [20, 22]]", 4, 21, true},
    };
    for (const Case& c : cases) {
        auto window = AdShowTime::From(*JArray::Parse(c.config));
        ASSERT_TRUE(window) << c.config;
        EXPECT_EQ(window->IsShow(c.weekDay, c.hour), c.shown)
            << c.config << " day " << c.weekDay << " hour " << c.hour;
    }
    // Rejected in turn: no pairs, a pair with one number, day 9, a negative hour, a day given as
    // text, and a number where a pair belongs. From then gives no window at all.
    for (const char* bad : {"[]", "[[1], [2, 3]]", "[[1, 9], [2, 3]]", "[[1, 2], [-1, 3]]",
                            "[[\"mon\", 2], [2, 3]]", "[5, [2, 3]]"})
        EXPECT_FALSE(AdShowTime::From(*JArray::Parse(bad))) << bad;
}

// Runs the ad calls against a local HTTP server whose replies each test sets in adReply_ and
// rewardReply_ before asking. Request bodies are kept in forms_, so a test can check what was
// sent.
class HouseAdsTest : public ClientFixture {
  protected:
    void SetUp() override {
        ClientFixture::SetUp();
        // Transfers complete in the frame's platform phase, as the platform layer arranges.
        engine::Engine::AddFrameHook(engine::FramePhase::PlatformEvents,
                                     [] { engine::HttpRequest::PollAll(); });
        server_.Http().Post("/api/Adv/get_adv", [this](const httplib::Request& req,
                                                       httplib::Response& res) {
            forms_.push_back(req.body);
            res.set_content(adReply_, "application/json");
        });
        server_.Http().Post("/api/Adv/get_adv_reward", [this](const httplib::Request& req,
                                                              httplib::Response& res) {
            forms_.push_back(req.body);
            ++claims_;
            res.set_content(rewardReply_, "application/json");
        });
        server_.Start();
        ASSERT_TRUE(TarnAds::SetBaseUrl(server_.Url("")));
    }
    void TearDown() override {
        // The base address is static and would outlive this test's server, so it is cleared before
        // the client goes down.
        TarnAds::SetBaseUrl("");
        ClientFixture::TearDown();
    }
    // Gives up after 1000 rounds of 5 ms, about five seconds, without reporting it; the checks
    // that follow must notice. The engine is stepped directly with 0, so the manual clock stands
    // still while real time passes for the sockets.
    void WaitFor(const std::function<bool()>& done) {
        for (int i = 0; i < 1000 && !done(); ++i) {
            engine::Engine::Step(0.0f);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }

    testing_support::LocalServer server_;
    std::string adReply_;
    std::string rewardReply_;
    std::vector<std::string> forms_;
    // Raised in the server's handler and read by the test, hence atomic.
    std::atomic<int> claims_{0};
};

TEST_F(HouseAdsTest, EveryReplyGivesExactlyOneAnswer) {
    StartClient();
    struct Case {
        const char* name;
        std::string reply;
        bool ok;
        std::string error;
    } cases[] = {
        {"an ad", R"({"code":1,"msg":"","data":{"id":7,"type":2,"url":"https://x/7","img":"https://x/7.png"}})", true, ""},
        {"refused", R"({"code":0,"msg":"no ad"})", false, "no ad"},
        {"not json", "<html>", false, "返回值为空"},
        {"no code", R"({"msg":"?"})", false, ""},
        {"bad record", R"({"code":1,"msg":"","data":{"id":"seven"}})", false, ""},
    };
    // An empty expected error on a failing case means the wording is left open, but some text must
    // still arrive.
    for (const Case& c : cases) {
        adReply_ = c.reply;
        int answers = 0;
        bool ok = false;
        std::string error;
        TarnAds ads;
        ads.GetAd([&](bool k, std::shared_ptr<TarnAdInfo> info, const std::string& e) {
            ++answers;
            ok = k && info;
            error = e;
        });
        WaitFor([&] { return answers > 0; });
        // Extra frames after the first answer give a second one the chance to show up before the
        // count is checked.
        Steps(3);
        EXPECT_EQ(answers, 1) << c.name;
        EXPECT_EQ(ok, c.ok) << c.name;
        if (!c.error.empty()) {
            EXPECT_EQ(error, c.error) << c.name;
        }
        if (!c.ok) {
            EXPECT_FALSE(error.empty()) << c.name;
        }
    }
    EXPECT_NE(forms_.at(0).find("app_id="), std::string::npos);
    EXPECT_NE(forms_.at(0).find("udid="), std::string::npos);
}

TEST_F(HouseAdsTest, AThrowingHandlerIsNotAnsweredTwice) {
    StartClient();
    adReply_ = R"({"code":1,"msg":"","data":{"id":1,"type":1,"url":"u","img":"i"}})";
    int answers = 0;
    TarnAds ads;
    ads.GetAd([&](bool, std::shared_ptr<TarnAdInfo>, const std::string&) {
        ++answers;
        // The throw happens inside the answer itself. Treating it as a failed request would call
        // the handler again with an error, which the count of 1 rules out.
        throw std::runtime_error("handler fault");
    });
    WaitFor([&] { return answers > 0; });
    Steps(3);
    EXPECT_EQ(answers, 1);
    ASSERT_NE(ads.AdInfo, nullptr);
    // The record was stored although its handler failed, and "rewarded" starts as false when the
    // reply does not carry it.
    EXPECT_EQ(ads.AdInfo->ToJson().ToString(),
              R"({"id":1,"type":1,"url":"u","img":"i","rewarded":false})");
}

TEST_F(HouseAdsTest, ARewardIsClaimedAtMostOnce) {
    StartClient();
    TarnAdInfo ad(*JObject::Parse(R"({"id":9,"type":1,"url":"u","img":"i"})"));
    rewardReply_ = R"({"code":1,"msg":"","data":{"reward":true}})";
    std::vector<bool> answers;
    ad.GetReward([&](bool granted) { answers.push_back(granted); });
    WaitFor([&] { return !answers.empty(); });
    // The server would grant again, as rewardReply_ is unchanged. The second claim is nevertheless
    // answered false and claims_ stays at 1, so the refusal comes from the ad record without a
    // request.
    ad.GetReward([&](bool granted) { answers.push_back(granted); });
    Steps(3);
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_TRUE(answers[0]);
    EXPECT_FALSE(answers[1]);
    EXPECT_EQ(claims_.load(), 1);
    EXPECT_NE(forms_.back().find("adv_id=9"), std::string::npos);
}

TEST_F(HouseAdsTest, OnlySafeAddressesAreTaken) {
    EXPECT_FALSE(TarnAds::SetBaseUrl("http://ads.example.com"));
    // SetUp had already set the local server's address, so a refused address also clears the one
    // before it.
    EXPECT_TRUE(TarnAds::BASE_URL().empty());
    EXPECT_TRUE(TarnAds::SetBaseUrl("https://ads.example.com/"));
    // The trailing slash is dropped, so that joining with a path such as "/api/Adv/get_adv" gives
    // a single slash.
    EXPECT_EQ(TarnAds::BASE_URL(), "https://ads.example.com");
    TarnAds::SetBaseUrl("");
    bool answered = false;
    // With no base address the failure is answered inside the call; no frame is stepped before the
    // check.
    TarnAds::RequestAPI({}, "/api/Adv/get_adv",
                        [&](bool ok, const auto&, const std::string&) { answered = !ok; });
    EXPECT_TRUE(answered);
}

}  // namespace
}  // namespace gameclient::testing
