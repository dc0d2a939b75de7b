#pragma once
// A WsClient on fake sockets and a hand-moved clock. The test plays the transport's thread:
// it calls the handlers a socket was opened with (they only queue work) and then steps a frame.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/net/WebSocket.h"
#include "json/JObject.h"
#include "framework/online/rpc/WsClient.h"

namespace kitbase::rpc {

class WsClientTestAccess {
  public:
    static void SetLastId(WsClient& client, int32_t id) { client.nowReqID = id; }
};

namespace testing_fake {

// What one fake socket saw and holds; shared between the client's socket and the test.
struct SocketState {
    std::string url;
    engine::WebSocket::Handlers handlers;  // cleared by Close, as the real socket detaches them
    engine::WebSocket::Handlers raised;    // a copy kept for racing-thread cases
    bool open = false;
    bool closed = false;
    std::vector<std::string> sent;

    // Transport events, as the network thread would raise them.
    void RaiseOpen() {
        open = true;
        if (handlers.onOpen) handlers.onOpen();
    }
    void RaiseMessage(const std::string& text) {
        if (handlers.onMessage) handlers.onMessage(text);
    }
    void RaiseClose(const std::string& reason = "refused") {
        open = false;
        if (handlers.onClose) handlers.onClose(reason);
    }
};

class FakeSocket final : public engine::WebSocket {
  public:
    explicit FakeSocket(std::shared_ptr<SocketState> state) : state_(std::move(state)) {}
    ~FakeSocket() override { Close(); }
    void Open(Handlers handlers) override {
        state_->handlers = handlers;
        state_->raised = std::move(handlers);
    }
    bool IsOpen() const override { return state_->open && !state_->closed; }
    void Send(std::string text) override {
        if (IsOpen()) state_->sent.push_back(std::move(text));
    }
    void Close() override {
        state_->closed = true;
        state_->open = false;
        state_->handlers = {};
    }

  private:
    std::shared_ptr<SocketState> state_;
};

class WsClientTest : public testing::Test {
  protected:
    void SetUp() override {
        engine::Log::SetQuiet(true);
        sink_ = engine::Log::AddSink(
            [this](engine::LogLevel level, std::string_view line) {
                logs.push_back((level == engine::LogLevel::Error ? "E " : "I ") +
                               std::string(line));
            });
        client = WsClient::Create();
        client->URL = "ws://rpc.test/ws";
        client->SetTimeSource([this] { return now; });
        client->SetSocketFactory([this](const std::string& url) {
            auto state = std::make_shared<SocketState>();
            state->url = url;
            sockets.push_back(state);
            made.push_back(now);
            return std::make_unique<FakeSocket>(state);
        });
    }
    void TearDown() override {
        engine::Engine::Shutdown();
        engine::Log::RemoveSink(sink_);
        engine::Log::SetQuiet(false);
    }

    // One frame, after moving the clock on by `seconds`.
    void Frame(double seconds = 0) {
        now += seconds;
        engine::Engine::Step(0);
    }
    SocketState& Sock(int i = -1) {
        return *sockets.at(i < 0 ? sockets.size() + i : static_cast<size_t>(i));
    }
    // Connect and let the newest socket open.
    void Connected() {
        client->Connect();
        Sock().RaiseOpen();
        Frame();
        ASSERT_TRUE(client->IsConnected());
    }
    void ServerSends(const std::string& text) {
        Sock().RaiseMessage(text);
        Frame();
    }
    // The frames written to a socket, as compact JSON text.
    std::vector<std::string> Sent(int i = -1) { return Sock(i).sent; }
    bool Logged(std::string_view part) const {
        for (const auto& line : logs)
            if (line.find(part) != std::string::npos) return true;
        return false;
    }

    engine::EngineInstance engine_;
    double now = 100;
    WsClient* client = nullptr;
    std::vector<std::shared_ptr<SocketState>> sockets;
    std::vector<double> made;  // the time each socket was made
    std::vector<std::string> logs;

  private:
    int sink_ = 0;
};

// Collects responses as "ID:E or ok:R:net" lines.
struct Answers {
    std::vector<std::string> lines;
    OnRPCResp Cb() {
        return [this](const RPCResp& resp) {
            std::string line = std::to_string(resp.Req ? resp.Req->ID : 0) + ":" +
                               resp.Error.value_or("ok") + ":" +
                               (resp.Ret.IsNone() ? "" : resp.Ret.ToString()) +
                               (resp.IsNetErr ? ":net" : "");
            lines.push_back(line);
        };
    }
};

}  // namespace testing_fake
}  // namespace kitbase::rpc
