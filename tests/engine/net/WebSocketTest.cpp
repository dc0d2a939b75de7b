/*
 * Runs the WebSocket client against a local WsTestServer, over plain TCP and TLS, and checks the
 * exact events it reports. A Recorder turns the handler calls into strings on the network thread,
 * while the test thread waits for a number of them and then compares. The handlers point into the
 * Recorder, so it must outlive the socket, and each test that opens a socket declares the Recorder
 * first. Only the URL table needs no connection.
 */
#include "engine/net/WebSocket.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <vector>

#include "tests/engine/net/LocalPeers.h"
#include "tests/engine/net/TestCert.h"
#include "tests/engine/net/WsTestServer.h"
#include "tests/support/TempFolder.h"

namespace engine {
namespace {

using testing::HasSubstr;
using testing_support::WsTestServer;

constexpr auto kWait = std::chrono::seconds(20);  // a bound for broken code only

// The socket's events as "open", "msg:<text>" and "close:<reason>", from the network thread.
class Recorder {
  public:
    // The handlers are given by position. Text and close both take a string, so swapping them
    // would still compile and only mislabel the events.
    WebSocket::Handlers Handlers() {
        return {[this] { Add("open"); }, [this](std::string text) { Add("msg:" + text); },
                [this](std::string reason) { Add("close:" + reason); }};
    }
    // Waits for at least n events, since more may arrive before the waiting thread wakes. Events
    // already recorded count too, and the result is false if the time runs out.
    bool WaitForCount(size_t n) {
        std::unique_lock lock(mutex_);
        return cv_.wait_for(lock, kWait, [&] { return events_.size() >= n; });
    }
    bool WaitForPrefix(const std::string& prefix) {
        std::unique_lock lock(mutex_);
        return cv_.wait_for(lock, kWait, [&] {
            for (const auto& e : events_)
                if (e.rfind(prefix, 0) == 0) return true;
            return false;
        });
    }
    // Returns a copy, so the caller can look through it without the lock while the network thread
    // goes on adding.
    std::vector<std::string> Events() {
        std::lock_guard lock(mutex_);
        return events_;
    }

  private:
    void Add(std::string e) {
        std::lock_guard lock(mutex_);
        events_.push_back(std::move(e));
        cv_.notify_all();
    }
    std::mutex mutex_;
    std::condition_variable cv_;
    std::vector<std::string> events_;
};

WsTestServer::Handlers Echo() {
    WsTestServer::Handlers h;
    h.onText = [](const WsTestServer::ConnPtr& c, const std::string& text) { c->Send(text); };
    return h;
}

TEST(WebSocket, UrlValidity) {
    // The scheme may be in either case, a port must lie in 1 to 65535, and a bracketed host must
    // be a complete IPv6 address. User names, fragments, spaces and line breaks are refused; a
    // line break in the path could otherwise add a header to the handshake request.
    const struct {
        const char* url;
        bool valid;
    } cases[] = {
        {"ws://127.0.0.1:8080/rpc", true},
        {"WS://Example.com", true},
        {"wss://example.com/a/b?x=1&y=%20", true},
        {"ws://[::1]:9000/", true},
        {"ws://host?q", true},
        {"ws://", false},
        {"ws://:80/", false},
        {"http://example.com/", false},
        {"ws:/example.com", false},
        {"ws://user@example.com/", false},
        {"ws://example.com/#frag", false},
        {"ws://example.com:0/", false},
        {"ws://example.com:65536/", false},
        {"ws://example.com:80x/", false},
        {"ws://exa mple.com/", false},
        {"ws://example.com/a b", false},
        {"ws://example.com/\r\nX: y", false},
        {"ws://[::1/", false},
        {"ws://[not-v6]/", false},
        {"", false},
    };
    for (const auto& c : cases) EXPECT_EQ(WebSocket::IsValidUrl(c.url), c.valid) << c.url;
}

TEST(WebSocket, PlainRoundTripAndServerClose) {
    WsTestServer server(Echo());
    Recorder rec;
    auto socket = WebSocket::Create(server.Url());
    EXPECT_FALSE(socket->IsOpen());
    socket->Open(rec.Handlers());
    ASSERT_TRUE(rec.WaitForCount(1));
    EXPECT_TRUE(socket->IsOpen());
    socket->Send("hello");
    socket->Send("{\"T\":\"Ping\",\"P\":\"\xe4\xbd\xa0\"}");
    // Three events are the open and both echoes. Without this wait CloseAll() could cut in before
    // the second echo had come back.
    ASSERT_TRUE(rec.WaitForCount(3));
    server.CloseAll();
    ASSERT_TRUE(rec.WaitForCount(4));
    // A close made by the server in good order has an empty reason, which sets it apart from the
    // dropped connection in the next test.
    EXPECT_THAT(rec.Events(), testing::ElementsAre("open", "msg:hello",
                                                   "msg:{\"T\":\"Ping\",\"P\":\"\xe4\xbd\xa0\"}",
                                                   "close:"));
    EXPECT_FALSE(socket->IsOpen());
}

TEST(WebSocket, DroppedConnectionClosesWithAReason) {
    WsTestServer server(Echo());
    Recorder rec;
    auto socket = WebSocket::Create(server.Url());
    socket->Open(rec.Handlers());
    ASSERT_TRUE(rec.WaitForCount(1));
    server.DropAll();
    ASSERT_TRUE(rec.WaitForCount(2));
    const std::string close = rec.Events()[1];
    // Searching backwards from index 0 can match only at the very start, so a result of 0 means
    // that the string begins with the prefix.
    EXPECT_EQ(close.rfind("close:", 0), 0u);
    // Anything longer than the bare prefix means a reason was given. Its wording is left open.
    EXPECT_GT(close.size(), std::string("close:").size());
}

TEST(WebSocket, FailedAttemptsEndInOneCloseWithoutOpen) {
    testing_support::RawSocket refusing(false);
    const std::string refusedUrl =
        "ws" + refusing.Url("/").substr(4);  // same port, ws:// instead of http://
    const struct {
        std::string url;
        const char* reason;  // a part of it
    } cases[] = {{refusedUrl, "refused"}, {"ws://exa mple/", "invalid address"}};
    for (const auto& c : cases) {
        Recorder rec;
        auto socket = WebSocket::Create(c.url);
        socket->Open(rec.Handlers());
        // An invalid address is reported like a refused connection, through the close handler and
        // not by a failure of Create() or Open().
        ASSERT_TRUE(rec.WaitForCount(1)) << c.url;
        const auto events = rec.Events();
        ASSERT_EQ(events.size(), 1u);
        EXPECT_THAT(events[0], HasSubstr(c.reason)) << c.url;
        EXPECT_EQ(events[0].rfind("close:", 0), 0u);
    }
}

TEST(WebSocket, NoHandlerRunsAfterClose) {
    // Declared before the server because its close handler uses them from another thread, and the
    // server is destroyed first.
    std::mutex m;
    std::condition_variable cv;
    bool serverSawClose = false;
    WsTestServer::Handlers h;
    // A server that keeps the client busy: every frame it gets is answered ten times over.
    h.onText = [](const WsTestServer::ConnPtr& c, const std::string& text) {
        for (int i = 0; i < 10; ++i) c->Send(text);
    };
    h.onClose = [&](const WsTestServer::ConnPtr&) {
        std::lock_guard lock(m);
        serverSawClose = true;
        cv.notify_all();
    };
    WsTestServer server(h);
    Recorder rec;
    auto socket = WebSocket::Create(server.Url());
    socket->Open(rec.Handlers());
    ASSERT_TRUE(rec.WaitForCount(1));
    for (int i = 0; i < 50; ++i) socket->Send("x");
    // Fifty frames bring up to 500 echoes. Waiting for only 20 events leaves many still on their
    // way when Close() is called, which is the situation under test.
    ASSERT_TRUE(rec.WaitForCount(20));
    socket->Close();
    // Counted right after Close() returns, so any event added later means that a handler ran when
    // it no longer may.
    const size_t atClose = rec.Events().size();
    {
        // Waiting until the server has seen the close gives late echoes time to arrive and be
        // wrongly reported.
        std::unique_lock lock(m);
        ASSERT_TRUE(cv.wait_for(lock, kWait, [&] { return serverSawClose; }));
    }
    // Destroyed before the final count, so that events raised during destruction would show up as
    // well.
    socket.reset();
    const auto events = rec.Events();
    EXPECT_EQ(events.size(), atClose);
    // Closing from this side must not report a close event either.
    for (const auto& e : events) EXPECT_EQ(e.rfind("close:", 0), std::string::npos);
}

TEST(WebSocket, TlsVerifiesTheChainAndTheName) {
    testing_support::TempFolder folder;
    const auto good = testing_support::MakeTestCert(folder.Path(), "good", "IP:127.0.0.1");
    const auto otherName =
        testing_support::MakeTestCert(folder.Path(), "other", "DNS:other.example");
    // In the third case the client trusts the certificate itself, so the chain is good and only
    // the name can fail. The last names a file that was never made, and the attempt must end there
    // instead of going on without it.
    const struct {
        const char* name;
        testing_support::TestCert serverCert;
        std::string caFile;
        bool opens;
        const char* reason;  // a part of it, when refused
    } cases[] = {
        {"trusted", good, good.certFile, true, ""},
        {"not trusted", good, "", false, "certificate verify failed"},
        {"trusted but for another name", otherName, otherName.certFile, false,
         "certificate verify failed"},
        {"unreadable CA file", good, (folder / "missing.crt").string(), false, "CA file"},
    };
    for (const auto& c : cases) {
        // A new server for each case presents that case's certificate and starts its count of
        // opened connections afresh.
        WsTestServer server(Echo(), c.serverCert.certFile, c.serverCert.keyFile);
        Recorder rec;
        auto socket = WebSocket::Create(server.Url(), {.caFile = c.caFile});
        socket->Open(rec.Handlers());
        ASSERT_TRUE(rec.WaitForCount(1)) << c.name;
        if (c.opens) {
            EXPECT_EQ(rec.Events()[0], "open") << c.name;
            socket->Send("over tls");
            ASSERT_TRUE(rec.WaitForCount(2));
            EXPECT_EQ(rec.Events()[1], "msg:over tls");
        } else {
            EXPECT_EQ(rec.Events()[0].rfind("close:", 0), 0u) << c.name;
            EXPECT_THAT(rec.Events()[0], HasSubstr(c.reason)) << c.name;
            // The refusal must come during the TLS handshake, before the server counts a WebSocket
            // as opened.
            EXPECT_EQ(server.Opened(), 0) << c.name;
        }
    }
}

}  // namespace
}  // namespace engine
