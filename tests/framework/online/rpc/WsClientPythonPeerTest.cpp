// The client against an independent peer (rpc_peer.py on python3-websockets), in the clear and
// with AES-enciphered frames.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "framework/online/rpc/WsClient.h"
#include "json/JArray.h"
#include "json/JObject.h"
#include "tests/framework/online/rpc/PythonPeer.h"

namespace kitbase::rpc {
namespace {

using json::JObject;
using testing::ElementsAre;
using testing_support::PythonPeer;

// Both are 16 bytes long, an AES-128 key and one AES block; client and peer must be given the same
// pair.
constexpr const char* kKey = "0123456789abcdef";
constexpr const char* kIv = "fedcba9876543210";

// Runs one scenario per parameter value: false sends plain frames, true sets the key and IV on
// both sides.
class WsClientPythonPeer : public testing::TestWithParam<bool> {
  protected:
    void SetUp() override {
        python = PythonPeer::Interpreter();
        // Skipping here leaves client null. GoogleTest then passes over the test body but still
        // runs TearDown, which therefore touches nothing but the log setting.
        if (python.empty()) GTEST_SKIP() << "python3 with websockets and cryptography is missing";
        engine::Log::SetQuiet(true);
        client = WsClient::Create();
        // The client's clock stands still, so a slow peer cannot trigger its timeouts; real time
        // is bounded in PumpUntil instead.
        client->SetTimeSource([] { return 10.0; });
        if (GetParam()) {
            client->EncryptKey = kKey;
            client->EncryptIV = kIv;
        }
        client->OnConnected.AddListener([this] { events.push_back("connected"); });
        client->OnClosed.AddListener([this] { events.push_back("closed"); });
        client->OnServerKill.AddListener([this](const std::optional<std::string>& reason) {
            events.push_back("kill:" + reason.value_or(""));
        });
    }
    void TearDown() override { engine::Log::SetQuiet(false); }

    // Steps frames until pred holds; false after a bound that only broken code reaches.
    template <class Pred>
    bool PumpUntil(Pred pred) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        // The condition is tested before the first step, so one that already holds costs no frame.
        // The short sleep below gives the transport and the peer time to work.
        while (!pred()) {
            if (std::chrono::steady_clock::now() > end) return false;
            engine::Engine::Step(0);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }

    engine::EngineInstance engine_;
    std::string python;
    WsClient* client = nullptr;
    std::vector<std::string> events;
};

TEST_P(WsClientPythonPeer, RequestsServerCallsAndKill) {
    PythonPeer peer(python, GetParam() ? kKey : "", GetParam() ? kIv : "");
    ASSERT_GT(peer.Port(), 0) << "rpc_peer.py did not start";
    client->URL = peer.Url();
    std::vector<std::string> notes;
    client->Router.Register("Client.Add", [](const RPCReqPtr& req) {
        req->RetSuccess((*req->Param)["a"].AsInt() + (*req->Param)["b"].AsInt());
    });
    client->Router.Register("Client.Note",
                            [&](const RPCReqPtr& req) { notes.push_back(req->Param->ToString()); });

    client->Connect();
    ASSERT_TRUE(PumpUntil([&] { return !events.empty(); }));
    ASSERT_THAT(events, ElementsAre("connected"));

    // Answers are kept in arrival order. Since a queued request waits for the one before it, index
    // 0 belongs to Echo.Say, 1 to Echo.Fail, 2 to Echo.Serve and 3 to Echo.Seen.
    std::vector<RPCResp> answers;
    auto keep = [&](const RPCResp& resp) { answers.push_back(resp); };
    client->Req("Echo.Say", JObject{{"s", "h\xc3\xa9llo \xe4\xbd\xa0\xe5\xa5\xbd"}}, keep);
    client->Req("Echo.Fail", std::nullopt, keep);
    client->Req("Echo.Serve", std::nullopt, keep);
    client->Push("Echo.Note", JObject{{"n", 1}});
    client->Req("Echo.Seen", std::nullopt, keep);
    // Five records were issued, but the push has no callback, so four answers complete the set.
    ASSERT_TRUE(PumpUntil([&] { return answers.size() == 4; }));

    EXPECT_TRUE(answers[0].Success());
    EXPECT_EQ(answers[0].Ret["s"].AsString(), "h\xc3\xa9llo \xe4\xbd\xa0\xe5\xa5\xbd");
    EXPECT_EQ(answers[1].Error, "no such thing");
    // An error the peer itself answered is not a network error; compare the last request below,
    // which fails because the connection ended.
    EXPECT_FALSE(answers[1].IsNetErr);
    ASSERT_TRUE(answers[1].Extra);
    EXPECT_EQ((*answers[1].Extra)["code"].AsInt(), 7);
    EXPECT_EQ(answers[2].Ret.AsInt(), 5);
    EXPECT_THAT(notes, ElementsAre(R"({"s":"hi"})"));
    std::vector<std::string> seen;
    const json::JArray kinds = answers[3].Ret.AsArray();
    for (int i = 0; i < kinds.Count(); ++i) seen.push_back(kinds[i].AsString());
    // Pong and Resp stand before the push: the client answered the peer's ping and its Client.Add
    // call while Echo.Serve was still in flight, whereas its own push waited in the queue.
    EXPECT_THAT(seen, ElementsAre("Req Echo.Say", "Req Echo.Fail", "Req Echo.Serve", "Pong",
                                  "Resp", "Push Echo.Note"));

    client->Req("Echo.Kill", std::nullopt, keep);
    ASSERT_TRUE(PumpUntil([&] { return events.size() == 3; }));
    EXPECT_THAT(events, ElementsAre("connected", "kill:bye", "closed"));
    // The fifth answer is already there when "closed" has been seen, without further frames.
    ASSERT_EQ(answers.size(), 5u);
    EXPECT_EQ(answers[4].Error, std::string(WsClient::ERR_OFFLINE));
    EXPECT_TRUE(answers[4].IsNetErr);
}

// The generator replaces the default suffixes 0 and 1, so a failing run names its frame mode.
INSTANTIATE_TEST_SUITE_P(Frames, WsClientPythonPeer, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& info) {
                             return info.param ? std::string("Enciphered")
                                               : std::string("Plain");
                         });

}  // namespace
}  // namespace kitbase::rpc
