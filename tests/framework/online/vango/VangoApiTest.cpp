#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <stdexcept>

#include "tests/framework/online/vango/PlatformPeer.h"
#include "tests/framework/online/vango/VangoFixture.h"

namespace kitbase::vango {
namespace {

using testing_peer::Kind;
using testing_peer::PlatformPeer;
using testing_peer::Reply;

struct Answer {
    bool called = false;
    std::optional<std::string> netErr;
    std::optional<std::string> err;
    std::string result;  // compact JSON, "" for none
};

class VangoApiTest : public VangoFixture {
  protected:
    ApiCallback Record(Answer& answer) {
        return [&answer](const std::optional<std::string>& netErr,
                         const std::optional<std::string>& err, const json::JToken& result) {
            answer = {true, netErr, err, result.IsNone() ? "" : result.ToString()};
        };
    }
};

TEST_F(VangoApiTest, PostsDeflatedParamsAndMapsEveryKindOfAnswer) {
    PlatformPeer peer;
    Connect(peer.Base());
    peer.Script("/api/report/upload", {{Kind::Answer, R"({"hbTime":3,"config":{"k":"v"}})"},
                                       {Kind::Error, "bad app"},
                                       {Kind::Junk, ""},
                                       {Kind::Status500, ""},
                                       {Kind::Hang, ""}});
    struct Case {
        std::optional<std::string> netErr;
        std::optional<std::string> err;
        std::string result;
    };
    const Case cases[] = {{std::nullopt, std::nullopt, R"({"hbTime":3,"config":{"k":"v"}})"},
                          {std::nullopt, "bad app", ""},
                          {std::nullopt, "Response format error!", ""},
                          {"HTTP 500", std::nullopt, ""},
                          {"TimeOut", std::nullopt, ""}};
    int index = 0;
    for (const Case& c : cases) {
        Answer answer;
        VangoCenter::RequestAPI("Report.Upload", json::JObject{{"n", index}, {"t", "\u00e9"}},
                                Record(answer));
        if (c.netErr == "TimeOut") {
            ASSERT_TRUE(WaitFor([&] { return peer.Requests().size() == 5; }));
            engine::Engine::Step(19.5f);
            EXPECT_FALSE(answer.called);
            engine::Engine::Step(0.5f);  // 20 s of real time
        } else {
            ASSERT_TRUE(WaitFor([&] { return answer.called; })) << index;
        }
        EXPECT_TRUE(answer.called);
        EXPECT_EQ(answer.netErr, c.netErr) << index;
        EXPECT_EQ(answer.err, c.err) << index;
        EXPECT_EQ(answer.result, c.result) << index;
        ++index;
    }
    const auto requests = peer.Requests();
    ASSERT_EQ(requests.size(), 5u);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(requests[i].path, "/api/report/upload");
        EXPECT_EQ(requests[i].contentType, "application/json");
        EXPECT_EQ(requests[i].contentEncoding, "deflate");
        EXPECT_TRUE(requests[i].wellFormed);
        const json::JObject sent{{"n", i}, {"t", "\u00e9"}};
        EXPECT_EQ(requests[i].params, sent.ToString());
    }
}

TEST_F(VangoApiTest, ActionsMapToLowerCasePaths) {
    EXPECT_EQ(VangoApi::ActionUrl("https://h.example/", "Report.Upload"),
              "https://h.example/api/report/upload");
    EXPECT_EQ(VangoApi::ActionUrl("https://h.example", "Order.GetPayResult"),
              "https://h.example/api/order/getpayresult");
    EXPECT_EQ(VangoApi::ActionUrl("", "Report.Upload"), "");
}

TEST_F(VangoApiTest, AThrowingAnswerIsLoggedAndLaterCallsStillArrive) {
    PlatformPeer peer;
    Connect(peer.Base());
    Answer second;
    VangoCenter::RequestAPI("Report.Alive", {},
                            [](auto&&...) { throw std::runtime_error("listener broke"); });
    VangoCenter::RequestAPI("Report.Alive", {}, Record(second));
    // The two requests are in flight together and may finish in either order.
    ASSERT_TRUE(WaitFor([&] { return second.called && LinesWith("listener broke") > 0; }));
    EXPECT_EQ(second.result, "{}") << second.netErr.value_or("-") << second.err.value_or("-");
    EXPECT_EQ(LinesWith("listener broke"), 1);
}

TEST_F(VangoApiTest, WithoutAnAddressNothingIsSentAndItIsLoggedOnce) {
    Answer first, second;
    VangoCenter::RequestAPI("Report.Alive", {}, Record(first));
    VangoCenter::RequestAPI("Report.Alive", {}, Record(second));
    EXPECT_FALSE(first.called);  // answered in a frame, never inside the call
    engine::Engine::Step(0.0f);
    EXPECT_EQ(first.netErr, "no platform address");
    EXPECT_EQ(second.netErr, "no platform address");
    EXPECT_EQ(engine::HttpRequest::ActiveCount(), 0);
    EXPECT_EQ(LinesWith("no platform address is set"), 1);
    EXPECT_EQ(VangoCenter::CheckUpdateURL(), "");
    EXPECT_EQ(VangoCenter::FeedBackURL(), "");
}

TEST_F(VangoApiTest, RedPointAsksForTheCurrentAccount) {
    PlatformPeer peer;
    Connect(peer.Base());
    peer.Script("/api/feedback/redpoint", {{Kind::Answer, "true"}, {Kind::Status500, ""}});
    VangoCenter::Init(Config());
    VangoCenter::SetAccount("u1", "Ann");
    std::vector<bool> flags;
    for (int i = 0; i < 2; ++i) {
        VangoCenter::CheckFeedbackRedPoint("ignored", [&](bool on) { flags.push_back(on); });
        ASSERT_TRUE(WaitFor([&] { return flags.size() == static_cast<size_t>(i + 1); }));
    }
    EXPECT_THAT(flags, testing::ElementsAre(true, false));
    const auto asked = peer.Requests("/api/feedback/redpoint");
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[0].params, R"({"appId":"APP1","udid":"device-1","uid":"u1"})");
}

TEST_F(VangoApiTest, AddressesComeFromTheSettings) {
    VangoSettings settings;
    settings.apiBase = "https://api.example";
    settings.feedbackHost = "https://www.example";
    VangoCenter::SetSettings(settings);
    EXPECT_EQ(VangoCenter::CheckUpdateURL(), "https://api.example/api/update/check");
    EXPECT_EQ(VangoCenter::FeedBackURL(), "https://www.example/feedback?uid=");
    VangoCenter::Init(Config());
    VangoCenter::SetAccount("a&b=c d", "Ann");
    EXPECT_EQ(VangoCenter::FeedBackURL(),
              "https://www.example/feedback?appId=APP1&udid=device-1&uid=a%26b%3Dc%20d");
}

// Runs python3 with a script and the given argument; its standard output, nullopt on failure.
std::optional<std::string> Python(const std::string& script, const std::string& argument) {
    const std::string command = "python3 -c \"" + script + "\" '" + argument + "'";
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return std::nullopt;
    std::string out;
    char buffer[256];
    size_t n = 0;
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) out.append(buffer, n);
    if (::pclose(pipe) != 0) return std::nullopt;
    return out;
}

TEST_F(VangoApiTest, BodiesAgreeWithPythonsRawDeflate) {
    if (std::system("python3 -c 'import zlib' >/dev/null 2>&1") != 0) {
        GTEST_SKIP() << "python3 is not available";
    }
    PlatformPeer peer;
    Connect(peer.Base());
    Answer answer;
    const json::JObject params{{"logs", json::JArray{json::JObject{{"type", "open"}}}},
                               {"name", "\u5f20\u4e09"}};
    VangoCenter::RequestAPI("Report.Upload", params, Record(answer));
    ASSERT_TRUE(WaitFor([&] { return answer.called; }));
    ASSERT_EQ(peer.Requests().size(), 1u);

    const std::filesystem::path body = folder_ / "body.bin";
    std::ofstream(body, std::ios::binary) << peer.Requests()[0].rawBody;
    const auto inflated = Python(
        "import sys,zlib; sys.stdout.buffer.write(zlib.decompress(open(sys.argv[1],'rb').read(), "
        "-15))",
        body.string());
    ASSERT_TRUE(inflated.has_value());
    const json::JObject sent{{"P", params}};
    EXPECT_EQ(*inflated, sent.ToString());

    const std::string text = R"({"P":{"hbTime":9,"config":{"k":"v"}}})";
    const std::filesystem::path plain = folder_ / "plain.txt";
    std::ofstream(plain, std::ios::binary) << text;
    const auto packed = Python(
        "import sys,zlib; c=zlib.compressobj(9, zlib.DEFLATED, -15); "
        "sys.stdout.buffer.write(c.compress(open(sys.argv[1],'rb').read())+c.flush())",
        plain.string());
    ASSERT_TRUE(packed.has_value());
    const auto bytes = util::Inflate(
        std::span(reinterpret_cast<const std::uint8_t*>(packed->data()), packed->size()));
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), text);
}

}  // namespace
}  // namespace kitbase::vango
