// The client against a Beast server on 127.0.0.1, over ws:// and wss://.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "json/JObject.h"
#include "framework/online/rpc/WsClient.h"
#include "tests/engine/net/TestCert.h"
#include "tests/engine/net/WsTestServer.h"
#include "tests/support/TempFolder.h"

namespace kitbase::rpc {
namespace {

using json::JObject;
using testing::ElementsAre;
using testing_support::WsTestServer;

// A JSON-RPC peer: "Echo.Say" answers with its parameters; "Echo.Serve" makes the server send
// a ping, its own request "Client.Add" and a push, and answers with the client's sum once the
// client answered; "Echo.Kill" sends a kill and drops the connection; "Echo.Drop" just drops it.
class RpcPeer {
  public:
    WsTestServer::Handlers Handlers() {
        WsTestServer::Handlers h;
        h.onText = [this](const WsTestServer::ConnPtr& c, const std::string& text) {
            OnText(c, text);
        };
        return h;
    }
    std::vector<std::string> Seen() {
        std::lock_guard lock(mutex_);
        return seen_;
    }

  private:
    void OnText(const WsTestServer::ConnPtr& c, const std::string& text) {
        JObject frame = JObject::OptParse(text);
        const std::string kind = frame["T"].OptString();
        {
            std::lock_guard lock(mutex_);
            seen_.push_back(kind == "Req" || kind == "Push" ? kind + " " + frame["A"].OptString()
                                                            : kind);
        }
        if (kind == "Resp" && frame["ID"].OptInt(0) == 100) {
            JObject answer{{"T", "Resp"}, {"ID", serveId_}, {"P", frame["P"]}};
            c->Send(answer.ToString());
            return;
        }
        if (kind != "Req") return;
        const std::string action = frame["A"].OptString();
        const int id = frame["ID"].OptInt(0);
        if (action == "Echo.Say") {
            c->Send(JObject{{"T", "Resp"}, {"ID", id}, {"P", frame["P"]}}.ToString());
        } else if (action == "Echo.Serve") {
            serveId_ = id;
            c->Send(R"({"T":"Ping","P":5})");
            c->Send(R"({"T":"Req","ID":100,"A":"Client.Add","P":{"a":2,"b":3}})");
            c->Send(R"({"T":"Push","ID":101,"A":"Client.Note","P":{"s":"hi"}})");
        } else if (action == "Echo.Kill") {
            c->Send(R"({"T":"Kill","R":"bye"})");
            c->Drop();
        } else if (action == "Echo.Drop") {
            c->Drop();
        }
    }

    std::mutex mutex_;
    std::vector<std::string> seen_;
    int serveId_ = 0;  // the server thread's own
};

class WsClientServer : public testing::TestWithParam<bool> {
  protected:
    void SetUp() override {
        engine::Log::SetQuiet(true);
        client = WsClient::Create();
        client->SetTimeSource([this] { return now; });
        client->OnConnected.AddListener([this] { events.push_back("connected"); });
        client->OnClosed.AddListener([this] { events.push_back("closed"); });
        client->OnServerKill.AddListener([this](const std::optional<std::string>& reason) {
            events.push_back("kill:" + reason.value_or(""));
        });
    }
    void TearDown() override {
        engine::Engine::Shutdown();
        engine::Log::SetQuiet(false);
    }
    bool Tls() const { return GetParam(); }

    // Steps frames (the clock stands still) until pred holds; false after a bound that only
    // broken code reaches.
    template <class Pred>
    bool PumpUntil(Pred pred) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!pred()) {
            if (std::chrono::steady_clock::now() > end) return false;
            engine::Engine::Step(0);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
    size_t Count(const std::string& event) const {
        return static_cast<size_t>(std::count(events.begin(), events.end(), event));
    }

    engine::EngineInstance engine_;
    testing_support::TempFolder folder;
    double now = 10;
    WsClient* client = nullptr;
    std::vector<std::string> events;
};

TEST_P(WsClientServer, RequestsServerCallsKillAndReconnection) {
    testing_support::TestCert cert;
    if (Tls()) cert = testing_support::MakeTestCert(folder.Path(), "peer", "IP:127.0.0.1");
    RpcPeer peer;
    WsTestServer server(peer.Handlers(), cert.certFile, cert.keyFile);
    client->URL = server.Url("/rpc");
    client->CAFile = cert.certFile;
    client->AutoReconnect = true;
    std::vector<std::string> notes;
    client->Router.Register("Client.Add", [](const RPCReqPtr& req) {
        req->RetSuccess((*req->Param)["a"].AsInt() + (*req->Param)["b"].AsInt());
    });
    client->Router.Register("Client.Note",
                            [&](const RPCReqPtr& req) { notes.push_back(req->Param->ToString()); });

    client->Connect();
    ASSERT_TRUE(PumpUntil([&] { return Count("connected") == 1; }));
    std::vector<std::string> results;
    auto keep = [&](const RPCResp& resp) {
        results.push_back(resp.Error.value_or("") + "|" + resp.Ret.ToString());
    };
    client->Req("Echo.Say", JObject{{"s", "h\xc3\xa9llo"}}, keep);
    client->Req("Echo.Serve", std::nullopt, keep);
    ASSERT_TRUE(PumpUntil([&] { return results.size() == 2; }));
    EXPECT_THAT(results, ElementsAre("|{\"s\":\"h\\u00E9llo\"}", "|5"));
    EXPECT_THAT(notes, ElementsAre(R"({"s":"hi"})"));
    ASSERT_TRUE(PumpUntil([&] { return peer.Seen().size() >= 4; }));
    EXPECT_THAT(peer.Seen(), ElementsAre("Req Echo.Say", "Req Echo.Serve", "Pong", "Resp"));

    // A kill, the dropped connection, and the reconnection one (injected) second later.
    client->Req("Echo.Kill", std::nullopt, keep);
    ASSERT_TRUE(PumpUntil([&] { return Count("closed") == 1; }));
    EXPECT_THAT(events, ElementsAre("connected", "kill:bye", "closed"));
    EXPECT_EQ(results.back(), std::string(WsClient::ERR_OFFLINE) + "|null");
    now += 1;
    ASSERT_TRUE(PumpUntil([&] { return Count("connected") == 2; }));
    // The server counts a handshake once its side is done, which may come after the client's.
    EXPECT_TRUE(PumpUntil([&] { return server.Opened() == 2; }));
    client->Req("Echo.Say", JObject{{"n", 2}}, keep);
    ASSERT_TRUE(PumpUntil([&] { return results.size() == 4; }));
    EXPECT_EQ(results.back(), "|{\"n\":2}");

    // Dropped without a kill: the request in flight fails, and the client comes back again.
    client->Req("Echo.Drop", std::nullopt, keep);
    ASSERT_TRUE(PumpUntil([&] { return Count("closed") == 2; }));
    EXPECT_EQ(results.back(), std::string(WsClient::ERR_OFFLINE) + "|null");
    now += 1;
    ASSERT_TRUE(PumpUntil([&] { return Count("connected") == 3; }));
}

TEST_P(WsClientServer, AServerThatCannotBeReachedFailsTheRequest) {
    testing_support::TestCert cert;
    if (Tls()) cert = testing_support::MakeTestCert(folder.Path(), "peer", "IP:127.0.0.1");
    RpcPeer peer;
    auto server = std::make_unique<WsTestServer>(peer.Handlers(), cert.certFile, cert.keyFile);
    // Over TLS the server is there but its certificate is not trusted (no CA file); in the
    // clear the port is closed.
    client->URL = server->Url();
    if (!Tls()) server.reset();
    std::vector<std::string> results;
    client->Connect();
    client->Req("Echo.Say", std::nullopt, [&](const RPCResp& resp) {
        results.push_back(resp.Error.value_or("") + (resp.IsNetErr ? " net" : ""));
    });
    EXPECT_THAT(results, ElementsAre(std::string(WsClient::ERR_OFFLINE) + " net"));
    ASSERT_TRUE(PumpUntil([&] { return Count("closed") == 1; }));
    EXPECT_EQ(Count("connected"), 0u);
    if (server) EXPECT_EQ(server->Opened(), 0);
}

INSTANTIATE_TEST_SUITE_P(Transport, WsClientServer, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& info) {
                             return info.param ? std::string("Wss") : std::string("Ws");
                         });

}  // namespace
}  // namespace kitbase::rpc
