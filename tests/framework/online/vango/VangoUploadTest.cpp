/*
 * Runs uploads against a local peer, from the event files to the platform's answer and back to the
 * files. Frames drive VangoCenter: it takes a batch from the stored events, sends it, and then
 * drops the batch or keeps it for another try, depending on how the request ended. Each test
 * scripts the peer's replies and writes its event files first, calls Init, then moves time on by
 * frames. Once the scripted replies are used up, the peer accepts uploads normally.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/framework/online/vango/PlatformPeer.h"
#include "tests/framework/online/vango/VangoFixture.h"

namespace kitbase::vango {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing_peer::Kind;
using testing_peer::PlatformPeer;

constexpr const char* kUpload = "/api/report/upload";

class VangoUploadTest : public VangoFixture {
  protected:
    // The "logs" of every upload the peer received, each as "type" texts.
    std::vector<std::vector<std::string>> Uploads() {
        std::vector<std::vector<std::string>> out;
        for (const auto& r : peer_.Requests(kUpload)) {
            std::vector<std::string> logs;
            for (const json::JToken& e : json::JObject::OptParse(r.params)["logs"].OptArray()) {
                logs.push_back(Describe(e, false));
            }
            out.push_back(logs);
        }
        return out;
    }
    // The peer has a request before VangoCenter has dealt with the answer, so the count alone
    // would let a test look at the files too early. The count must match exactly, so a surplus
    // upload fails the check as well.
    bool Settled(size_t uploads) {
        return WaitFor(
            [&] { return peer_.Requests(kUpload).size() == uploads && !VangoCenter::IsSending(); });
    }

    PlatformPeer peer_;
};

TEST_F(VangoUploadTest, TheAnswerSetsTheHeartbeatAndTheConfiguration) {
    bool reachable = false;
    VangoSettings settings;
    settings.apiBase = peer_.Base();
    // Holds a reference to the local variable and is asked again as frames run, so changing
    // `reachable` later takes effect without new settings.
    settings.networkReachable = [&] { return reachable; };
    VangoCenter::SetSettings(settings);
    peer_.Script(kUpload, {{Kind::Answer, R"({"hbTime":3,"config":{"k":"v"}})"}});
    std::vector<std::string> seen;
    VangoCenter::OnConfigInited = [&](const json::JObject& c) { seen.push_back(c.ToString()); };
    VangoCenter::Init(Config());
    VangoCenter::SetAccount("u1", "Ann");
    // Init reports the stored configuration, here none, and the platform's answer reports a second
    // time.
    EXPECT_THAT(seen, ElementsAre("{}"));

    for (int i = 0; i < 3; ++i) Frame(1.0f);  // no network: nothing goes out
    EXPECT_THAT(peer_.Requests(), IsEmpty());
    reachable = true;
    Frame(1.0f);
    ASSERT_TRUE(Settled(1));

    const auto sent = json::JObject::OptParse(peer_.Requests(kUpload)[0].params);
    EXPECT_THAT(sent.Keys(),
                ElementsAre("logs", "time", "appId", "pkgType", "pkgVersion", "udid", "info"));
    EXPECT_EQ(sent["time"].OptLong(0), Now());
    EXPECT_EQ(sent["appId"].OptString(), "APP1");
    EXPECT_EQ(sent["pkgVersion"].OptString(), "3.-1");
    EXPECT_EQ(sent["info"].ToString(), R"({"os":"linux"})");
    EXPECT_THAT(Uploads(), ElementsAre(ElementsAre("open", "login")));
    // An accepted batch leaves the disk, and its file goes with the last event.
    EXPECT_THAT(VangoFiles::EventIds(), IsEmpty());
    EXPECT_EQ(VangoCenter::HbInterval(), 3);
    EXPECT_EQ(engine::FileUtil::ReadTextFile(VangoFiles::Param()), R"({"hbInterval":3})");
    EXPECT_EQ(engine::FileUtil::ReadTextFile(VangoFiles::ConfigFile()), R"({"k":"v"})");
    EXPECT_THAT(seen, ElementsAre("{}", R"({"k":"v"})"));

    // The answer set the heartbeat to 3 s, so two frames of 1 s must not send one yet.
    Frame(1.0f);
    Frame(1.0f);
    EXPECT_THAT(peer_.Requests("/api/report/alive"), IsEmpty());
    Frame(1.0f);  // 3 s
    ASSERT_TRUE(WaitFor([&] { return peer_.Requests("/api/report/alive").size() == 1; }));
    EXPECT_EQ(peer_.Requests("/api/report/alive")[0].params,
              R"({"sessionId":")" + VangoCenter::SessionId() + R"("})");
    EXPECT_EQ(peer_.Requests(kUpload).size(), 1u);  // nothing left to send
}

TEST_F(VangoUploadTest, ABatchHoldsAtMostFiftyEvents) {
    Connect(peer_.Base());
    // One more than a batch may hold, and too full for the "open", which therefore goes into a
    // file of its own.
    WriteFile(VangoFiles::Event(kStart - 100), Events(51));
    VangoCenter::Init(Config());
    Frame(0.25f);
    ASSERT_TRUE(Settled(1));
    EXPECT_EQ(Uploads()[0].size(), 50u);
    // The times count from 0, so 50 marks the 51st event.
    EXPECT_EQ(Stored(true).front(), "login@50");  // the 51st stays
    for (int i = 0; i < 6; ++i) Frame(1.0f);      // the next upload after more than 5 s
    ASSERT_TRUE(Settled(2));
    // The "open" was already waiting in the next file but did not join: a batch is filled from one
    // file only.
    EXPECT_THAT(Uploads()[1], ElementsAre("login"));
    for (int i = 0; i < 6; ++i) Frame(1.0f);
    ASSERT_TRUE(Settled(3));
    EXPECT_THAT(Uploads()[2], ElementsAre("open"));
    const auto third = json::JObject::OptParse(peer_.Requests(kUpload)[2].params);
    const auto first = json::JObject::OptParse(peer_.Requests(kUpload)[0].params);
    EXPECT_EQ(third["appId"].OptString(), "APP1");  // only batches with an "open" say who we are
    EXPECT_TRUE(first["appId"].IsNone());
    EXPECT_THAT(VangoFiles::EventIds(), IsEmpty());
}

TEST_F(VangoUploadTest, AFailedUploadIsRetriedWithoutLossOrDuplicates) {
    Connect(peer_.Base());
    // Only the first upload fails.
    peer_.Script(kUpload, {{Kind::Status500, ""}});
    VangoCenter::Init(Config());
    VangoCenter::SetAccount("u1", "Ann");
    Frame(0.25f);
    ASSERT_TRUE(VangoCenter::IsSending());
    // The files being sent are left alone during an upload; the events of the account change go to
    // the pending file.
    VangoCenter::SetAccount("u2", "Bob");  // while the upload is under way
    EXPECT_TRUE(std::filesystem::exists(VangoFiles::Pending()));
    ASSERT_TRUE(Settled(1));
    EXPECT_EQ(LinesWith("[VangoCenter] Report failed: HTTP 500"), 1);
    EXPECT_FALSE(std::filesystem::exists(VangoFiles::Pending()));
    // The failed batch stays in front and the pending events follow, so the retry sends them in
    // the order they happened.
    const std::vector<std::string> all = {"open", "login", "close", "open", "login"};
    EXPECT_EQ(Stored(), all);

    for (int i = 0; i < 6; ++i) Frame(1.0f);
    ASSERT_TRUE(Settled(2));
    EXPECT_EQ(Uploads()[1], all);
    EXPECT_THAT(VangoFiles::EventIds(), IsEmpty());
    // Time for two more uploads, if any event had been left behind.
    for (int i = 0; i < 12; ++i) Frame(1.0f);
    EXPECT_TRUE(Settled(2));
}

TEST_F(VangoUploadTest, AHungUploadTimesOutAndTheNextOneGoesThrough) {
    Connect(peer_.Base());
    peer_.Script(kUpload, {{Kind::Hang, ""}});
    VangoCenter::Init(Config());
    Frame(0.25f);
    // Settled would never hold here, since the hung request keeps IsSending true.
    ASSERT_TRUE(WaitFor([&] { return peer_.Requests(kUpload).size() == 1; }));
    // The timeout counts frame time, so the test need not really wait: 19.5 s is still under the
    // limit of 20.
    Frame(19.5f);
    EXPECT_TRUE(VangoCenter::IsSending());
    Frame(0.5f);  // 20 s
    EXPECT_FALSE(VangoCenter::IsSending());
    EXPECT_EQ(LinesWith("[VangoCenter] Report failed: TimeOut"), 1);
    EXPECT_EQ(engine::HttpRequest::ActiveCount(), 0);  // the hung transfer was cancelled
    Frame(1.0f);
    ASSERT_TRUE(Settled(2));
    // The peer got the same "open" twice: a timed-out batch is sent again, even if the first try
    // did arrive.
    EXPECT_THAT(Uploads(), ElementsAre(ElementsAre("open"), ElementsAre("open")));
    EXPECT_THAT(VangoFiles::EventIds(), IsEmpty());
}

TEST_F(VangoUploadTest, PlatformErrorsAndJunkAnswersDropTheBatch) {
    Connect(peer_.Base());
    // Both replies do arrive, so the batch is given up, unlike after HTTP 500 or a timeout, where
    // it is sent again.
    peer_.Script(kUpload, {{Kind::Error, "bad app"}, {Kind::Junk, ""}});
    WriteFile(VangoFiles::Event(kStart - 10), Events(50));  // full: the "open" gets a new file
    VangoCenter::Init(Config());
    Frame(0.25f);
    ASSERT_TRUE(Settled(1));
    for (int i = 0; i < 6; ++i) Frame(1.0f);
    ASSERT_TRUE(Settled(2));
    ASSERT_EQ(Uploads().size(), 2u);
    EXPECT_EQ(Uploads()[0].size(), 50u);
    EXPECT_THAT(Uploads()[1], ElementsAre("open"));
    EXPECT_EQ(LinesWith("[VangoCenter] Report error: bad app"), 1);
    EXPECT_EQ(LinesWith("[VangoCenter] Report error: Response format error!"), 1);
    EXPECT_THAT(VangoFiles::EventIds(), IsEmpty());
}

TEST_F(VangoUploadTest, ATornEventFileIsMovedAsideAndNeverJamsUploads) {
    Connect(peer_.Base());
    // The lowest id makes this the first file an upload comes to. It must be put aside and the
    // next one sent, or every later upload would stop at it.
    WriteFile(VangoFiles::Event(100), "[{\"type\":\"login\",\"ti");
    WriteFile(VangoFiles::Event(200), Events(1));
    VangoCenter::Init(Config());
    Frame(0.25f);
    ASSERT_TRUE(Settled(1));
    EXPECT_THAT(Uploads(), ElementsAre(ElementsAre("login", "open")));
    ASSERT_EQ(Aside().size(), 1u);
    // The file put aside keeps its id in front, so it can be traced back.
    EXPECT_EQ(Aside()[0].rfind("100.corrupt-", 0), 0u);
    for (int i = 0; i < 20; ++i) Frame(1.0f);
    EXPECT_TRUE(Settled(1));
    EXPECT_THAT(VangoFiles::EventIds(), IsEmpty());
}

TEST_F(VangoUploadTest, WithoutAnAppIdASessionStartIsNotUploaded) {
    Connect(peer_.Base());
    auto config = Config();
    // Changed before Init, as the batch with the "open" has to carry the id.
    config->appId = "";
    VangoCenter::Init(config);
    for (int i = 0; i < 10; ++i) Frame(1.0f);
    EXPECT_THAT(peer_.Requests(), IsEmpty());
    EXPECT_FALSE(VangoCenter::IsSending());
    // Ten frames, but the message comes once.
    EXPECT_EQ(LinesWith("[VangoCenter] Report failed: AppID is null"), 1);
    // The event is kept on disk, not dropped.
    EXPECT_THAT(Stored(), ElementsAre("open"));
}

}  // namespace
}  // namespace kitbase::vango
