/*
 * Drives a WsClient frame by frame over fake sockets and a hand-moved clock, and compares the
 * exact text it writes, the answers its callbacks get and the lines it logs. Most cases open a
 * connection first, then issue requests or feed in server frames. Socket events take effect when a
 * frame is stepped, so an assertion placed before that step checks the waiting state. Clock steps
 * such as 29.75 and 0.25 are exact in binary, which lets a test stop just short of a limit and
 * then land on it.
 */
#include "framework/online/rpc/WsClient.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "engine/core/Node.h"
#include "framework/security/AESUtil.h"
#include "tests/framework/online/rpc/WsClientFixture.h"

namespace kitbase::rpc {
namespace {

using json::JObject;
using testing::ElementsAre;
using testing_fake::Answers;
using testing_fake::WsClientTest;

// Held as std::string so the expected answer lines can be built with +.
const std::string kOffline(WsClient::ERR_OFFLINE);
const std::string kTimeout(WsClient::ERR_TIMEOUT);

// For JSON literals in these tests; value() relies on the text parsing.
JObject P(std::string_view text) {
    return JObject::Parse(text).value();
}

TEST_F(WsClientTest, QueuedRecordsWaitForTheRequestInFlight) {
    Connected();
    Answers answers;
    std::vector<size_t> sentWhenAnswered;
    // Notes how many frames had been written when the callback ran. The value 1 proves that
    // neither Game.B nor Game.C had gone out yet.
    client->Req("Game.A", P(R"({"n":1})"), [&](const RPCResp& resp) {
        sentWhenAnswered.push_back(Sent().size());
        answers.Cb()(resp);
    });
    client->Push("Game.B", std::nullopt);
    client->Req("Game.C", std::nullopt, answers.Cb());
    EXPECT_THAT(Sent(), ElementsAre(R"({"T":"Req","ID":1,"A":"Game.A","P":{"n":1}})"));

    ServerSends(R"({"T":"Resp","ID":1,"P":"a"})");
    EXPECT_EQ(sentWhenAnswered, std::vector<size_t>{1});  // the queue moves after the callback
    // One response releases two records: the push expects no answer and so does not hold the
    // queue, and Game.C follows in the same frame, becoming the next request in flight.
    EXPECT_THAT(Sent(), ElementsAre(R"({"T":"Req","ID":1,"A":"Game.A","P":{"n":1}})",
                                    R"({"T":"Push","ID":2,"A":"Game.B"})",
                                    R"({"T":"Req","ID":3,"A":"Game.C"})"));

    // ReqNow goes past the queue, and then holds it back as well.
    client->ReqNow("Game.D", std::nullopt, answers.Cb());
    client->Push("Game.E", std::nullopt);
    EXPECT_EQ(Sent().size(), 4u);
    EXPECT_EQ(Sent().back(), R"({"T":"Req","ID":4,"A":"Game.D"})");
    // Request 3 is answered but request 4 is still open, so Game.E keeps waiting. The queue moves
    // once nothing is in flight.
    ServerSends(R"({"T":"Resp","ID":3})");
    EXPECT_EQ(Sent().size(), 4u);
    ServerSends(R"({"T":"Resp","ID":4,"E":"no"})");
    EXPECT_EQ(Sent().back(), R"({"T":"Push","ID":5,"A":"Game.E"})");
    client->PushNow("Game.F", std::nullopt);
    EXPECT_EQ(Sent().back(), R"({"T":"Push","ID":6,"A":"Game.F"})");

    // Pushes leave no line here. The reply to 3 had no "P", hence the empty result, and the error
    // of 4 came from the server, hence no ":net".
    EXPECT_THAT(answers.lines, ElementsAre("1:ok:a", "3:ok:", "4:no:"));
}

TEST_F(WsClientTest, RequestIdsWrapToOneAfterTheLargest) {
    Connected();
    // The next ID is then 2147483647, and the one after it is 1, so neither zero nor a negative ID
    // is sent.
    WsClientTestAccess::SetLastId(*client, INT32_MAX - 1);
    client->PushNow("A.b", std::nullopt);
    client->PushNow("A.b", std::nullopt);
    client->PushNow("A.b", std::nullopt);
    EXPECT_THAT(Sent(), ElementsAre(R"({"T":"Push","ID":2147483647,"A":"A.b"})",
                                    R"({"T":"Push","ID":1,"A":"A.b"})",
                                    R"({"T":"Push","ID":2,"A":"A.b"})"));
}

TEST_F(WsClientTest, WithoutAConnectionRecordsFailAtOnceAndAConnectionStarts) {
    Answers answers;
    client->Req("A.b", std::nullopt, answers.Cb());
    // No frame was stepped: offline, the callback runs before Req returns.
    EXPECT_THAT(answers.lines, ElementsAre("1:" + kOffline + "::net"));
    ASSERT_EQ(sockets.size(), 1u);  // the failure started an attempt
    client->Push("A.c", std::nullopt);
    client->ReqNow("A.d", std::nullopt, answers.Cb());
    // The failed push used up ID 2 without reporting anything, so the second request is number 3.
    EXPECT_THAT(answers.lines, ElementsAre("1:" + kOffline + "::net", "3:" + kOffline + "::net"));
    EXPECT_EQ(sockets.size(), 1u);  // one attempt at a time
}

// Failing a long queue offline is a loop: each callback runs before the next record is sent,
// and the stack does not grow with the queue.
TEST_F(WsClientTest, ALongQueueFailsInOrderWhenTheConnectionDrops) {
    Connected();
    std::vector<int32_t> failed;
    auto cb = [&](const RPCResp& resp) {
        EXPECT_EQ(resp.Error, kOffline);
        failed.push_back(resp.Req->ID);
    };
    constexpr int kQueued = 20000;
    // The loop runs 20001 times: the first request goes out and is in flight, the other 20000 stay
    // queued, which is the count checked next.
    for (int i = 0; i <= kQueued; ++i) client->Req("A.b", std::nullopt, cb);
    EXPECT_EQ(client->QueuedCount(), kQueued);
    Sock().RaiseClose("reset");
    Frame();
    // A single frame fails the request in flight and the whole queue, with IDs 1 to 20001 in the
    // order they were issued.
    ASSERT_EQ(failed.size(), static_cast<size_t>(kQueued + 1));
    for (int i = 0; i <= kQueued; ++i) ASSERT_EQ(failed[i], i + 1);
    EXPECT_EQ(client->QueuedCount(), 0);
}

TEST_F(WsClientTest, RequestsTimeOutAfterThirtySeconds) {
    Connected();
    Answers answers;
    client->Req("A.b", std::nullopt, answers.Cb());
    Frame(29.75);
    EXPECT_TRUE(answers.lines.empty());
    // 29.75 + 0.25 reaches exactly 30 s, so the limit itself already counts as a timeout.
    Frame(0.25);
    EXPECT_THAT(answers.lines, ElementsAre("1:" + kTimeout + "::net"));
    EXPECT_TRUE(client->IsConnected());  // a silent server is not closed by the heartbeat
    ServerSends(R"({"T":"Resp","ID":1,"P":1})");  // too late: logged, no second answer
    EXPECT_EQ(answers.lines.size(), 1u);
    EXPECT_TRUE(Logged("收到未知请求ID 1 的回复"));
}

TEST_F(WsClientTest, HeartbeatClosesThirtySecondsAfterTheLastFrameAndReconnects) {
    client->AutoReconnect = true;
    std::vector<std::string> events;
    client->OnClosed.AddListener([&] { events.push_back("closed"); });
    Connected();
    Frame(100);  // nothing received yet: no heartbeat
    EXPECT_TRUE(client->IsConnected());
    // Any received frame starts the heartbeat, even a push without a handler. It arrives at 200 s,
    // so the client holds at 229.75 and closes at 230.
    ServerSends(R"({"T":"Push","ID":1,"A":"Any.Thing"})");
    Frame(29.75);
    EXPECT_TRUE(client->IsConnected());
    Frame(0.25);
    EXPECT_FALSE(client->IsConnected());
    EXPECT_TRUE(Logged("E [WS] 心跳超时，连接断开"));
    EXPECT_TRUE(events.empty());  // the close is handled in the next frame
    Frame();
    EXPECT_THAT(events, ElementsAre("closed"));
    EXPECT_EQ(sockets.size(), 1u);
    // The one-second reconnection delay runs from 230 s: still one socket at 230.75, the second at
    // 231.
    Frame(0.75);
    EXPECT_EQ(sockets.size(), 1u);
    Frame(0.25);
    EXPECT_EQ(sockets.size(), 2u);
}

TEST_F(WsClientTest, ReconnectsEverySecondThenEveryThirtySeconds) {
    client->AutoReconnect = true;
    client->Connect();
    // Each attempt fails; attempt n is followed by a delay of 1 s while n < 30, else 30 s.
    for (int attempt = 1; attempt <= 33; ++attempt) {
        ASSERT_EQ(sockets.size(), static_cast<size_t>(attempt));
        Sock().RaiseClose("refused");
        Frame();
        // With the limit at 30, attempt 29 is followed by 1 s and attempt 30 by 30 s. Running to
        // 33 shows that the long delay stays.
        const double delay = attempt < WsClient::RECON_TRY ? 1.0 : 30.0;
        Frame(delay - 0.25);
        ASSERT_EQ(sockets.size(), static_cast<size_t>(attempt)) << "attempt " << attempt;
        // Stopping a quarter second short and then landing on the delay catches an attempt that
        // comes too early as well as one that comes too late.
        Frame(0.25);
        ASSERT_EQ(sockets.size(), static_cast<size_t>(attempt + 1)) << "attempt " << attempt;
    }
    // An open connection starts the count again.
    Sock().RaiseOpen();
    Frame();
    Sock().RaiseClose("reset");
    Frame();
    Frame(1.0);
    // The 34th socket opened and then dropped. Had the count not been reset, its successor would
    // have come after 30 s instead of 1.
    EXPECT_EQ(sockets.size(), 35u);
}

TEST_F(WsClientTest, PingsEverySecondAndAnswersTheServersPings) {
    client->AutoPing = true;
    Connected();  // at 100 s: the first ping goes with the first frame
    // The payload is the client's clock in milliseconds: 100 s gives 100000.
    EXPECT_THAT(Sent(), ElementsAre(R"({"T":"Ping","P":100000})"));
    Frame(0.75);
    EXPECT_EQ(Sent().size(), 1u);
    Frame(0.25);
    EXPECT_EQ(Sent().back(), R"({"T":"Ping","P":101000})");
    now += 0.0625;
    ServerSends(R"({"T":"Pong","P":101000})");
    // The pong echoes 101000 and arrives at 101.0625 s, a round trip of 62.5 ms that is stored as
    // 62.
    EXPECT_EQ(client->Ping, 62);

    client->AutoPing = false;
    ServerSends(R"({"T":"Ping","P":77})");
    ServerSends(R"({"T":"Ping"})");
    ServerSends(R"({"T":"Ping","P":{"t":[1]}})");
    const std::vector<std::string> sent = Sent();
    // A pong returns the ping's payload unchanged whatever its JSON type, and a ping without one
    // is answered with null.
    EXPECT_THAT(std::vector<std::string>(sent.end() - 3, sent.end()),
                ElementsAre(R"({"T":"Pong","P":77})", R"({"T":"Pong","P":null})",
                            R"({"T":"Pong","P":{"t":[1]}})"));
}

TEST_F(WsClientTest, ServesTheServersRequestsThroughTheRouter) {
    RPCReqPtr later;
    client->Router.Register("Calc.Add", [](const RPCReqPtr& req) {
        req->RetSuccess((*req->Param)["a"].OptInt(0) + (*req->Param)["b"].OptInt(0));
    });
    // Only the first answer to a request goes out, so the expected frames hold P 1 for ID 11 and
    // no second frame.
    client->Router.Register("Calc.Twice", [](const RPCReqPtr& req) {
        req->RetSuccess(1);
        req->RetSuccess(2);
    });
    client->Router.Register("Calc.Throw", [](const RPCReqPtr&) { throw std::runtime_error("x"); });
    // A handler may keep the request and answer after it has returned; the answer below is written
    // without stepping another frame.
    client->Router.Register("Calc.Later", [&](const RPCReqPtr& req) { later = req; });
    std::vector<std::string> pushes;
    client->Router.Register("News.Post", [&](const RPCReqPtr& req) {
        pushes.push_back(req->Param->ToString());
        req->RetSuccess(1);  // a push has no answer
    });
    Connected();
    ServerSends(R"({"T":"Req","ID":7,"A":"Calc.Add","P":{"a":2,"b":3}})");
    ServerSends(R"({"T":"Req","ID":8,"A":"Calc.Missing"})");
    ServerSends(R"({"T":"Push","ID":9,"A":"Calc.Missing"})");
    ServerSends(R"({"T":"Push","ID":10,"A":"News.Post","P":{"s":"hi"}})");
    ServerSends(R"({"T":"Req","ID":11,"A":"Calc.Twice"})");
    ServerSends(R"({"T":"Req","ID":12,"A":"Calc.Throw"})");
    ServerSends(R"({"T":"Req","ID":13,"A":"Calc.Later"})");
    later->RetSuccess("done");
    EXPECT_THAT(Sent(), ElementsAre(R"({"T":"Resp","ID":7,"P":5})",
                                    R"({"T":"Resp","ID":8,"E":"RPC\u8BF7\u6C42\u4E0D\u652F\u6301"})",
                                    R"({"T":"Resp","ID":11,"P":1})",
                                    R"({"T":"Resp","ID":13,"P":"done"})"));
    EXPECT_THAT(pushes, ElementsAre(R"({"s":"hi"})"));
    EXPECT_TRUE(Logged("E RPC处理发生异常"));
}

TEST_F(WsClientTest, KillRaisesItsReasonThenClosesThenReconnects) {
    client->AutoReconnect = true;
    std::vector<std::string> events;
    client->OnConnected.AddListener([&] { events.push_back("connected"); });
    client->OnServerKill.AddListener([&](const std::optional<std::string>& reason) {
        events.push_back("kill:" + reason.value_or("<none>"));
    });
    client->OnClosed.AddListener([&] { events.push_back("closed"); });
    Connected();
    Answers answers;
    client->Req("A.b", std::nullopt, answers.Cb());
    ServerSends(R"({"T":"Kill","R":"maintenance"})");
    // One frame handles the whole kill: the reason is raised first, then the close, and the
    // request in flight fails as offline.
    EXPECT_THAT(events, ElementsAre("connected", "kill:maintenance", "closed"));
    EXPECT_THAT(answers.lines, ElementsAre("1:" + kOffline + "::net"));
    EXPECT_TRUE(Sock().closed);
    // A kill does not switch off AutoReconnect, so the next attempt comes after the usual second.
    Frame(1);
    ASSERT_EQ(sockets.size(), 2u);
    Sock().RaiseOpen();
    Frame();
    // A reason that is not a text reaches the listener as an empty optional instead of being
    // converted.
    ServerSends(R"({"T":"Kill","R":5})");
    EXPECT_THAT(events, ElementsAre("connected", "kill:maintenance", "closed", "connected",
                                    "kill:<none>", "closed"));
}

// Close, then Connect again before the client's next frame: the old close still ends the old
// connection (its requests fail, OnClosed is raised) and leaves the new one alone.
TEST_F(WsClientTest, AStaleCloseLeavesTheNewConnectionAlone) {
    client->AutoReconnect = true;
    std::vector<std::string> events;
    client->OnConnected.AddListener([&] { events.push_back("connected"); });
    client->OnClosed.AddListener([&] { events.push_back("closed"); });
    Connected();
    Answers answers;
    client->ReqNow("Old.Req", std::nullopt, answers.Cb());
    client->SetEnabled(false);  // closes; the close waits while the client is disabled
    Frame();
    // The socket is closed, but the request stays unanswered because the disabled client has not
    // handled the close yet.
    EXPECT_TRUE(answers.lines.empty());

    client->Connect();  // enables it again with a second socket
    ASSERT_EQ(sockets.size(), 2u);
    Sock().RaiseOpen();
    client->ReqNow("New.Req", std::nullopt, answers.Cb());  // open on the transport already
    Frame();
    // Just the old connection's request fails. Request 2, issued on the new socket before this
    // frame, must survive the old close.
    EXPECT_THAT(answers.lines, ElementsAre("1:" + kOffline + "::net"));
    // The order matters to listeners: the old connection's "closed" comes before the new one's
    // "connected".
    EXPECT_THAT(events, ElementsAre("connected", "closed", "connected"));
    EXPECT_TRUE(client->IsConnected());
    // AutoReconnect is on, yet the old close plans no attempt, since one would compete with the
    // connection that is already open.
    EXPECT_FALSE(client->IsReconnectScheduled());
    EXPECT_EQ(client->InFlightCount(), 1);
    ServerSends(R"({"T":"Resp","ID":2,"P":"new"})");
    EXPECT_THAT(answers.lines, ElementsAre("1:" + kOffline + "::net", "2:ok:new"));
}

// Events the old socket's thread raised around Close() never reach the client.
TEST_F(WsClientTest, EventsOfAClosedConnectionAreDropped) {
    int served = 0;
    client->Router.Register("A.b", [&](const RPCReqPtr& req) {
        ++served;
        req->RetSuccess();
    });
    std::vector<std::string> events;
    client->OnConnected.AddListener([&] { events.push_back("connected"); });
    client->OnClosed.AddListener([&] { events.push_back("closed"); });
    Connected();
    // The reference stays valid when a second socket is added: the vector holds shared pointers,
    // and the state itself does not move.
    auto& old = Sock();
    old.RaiseMessage(R"({"T":"Req","ID":1,"A":"A.b"})");  // queued, then the user closes
    client->Close();
    Frame();
    EXPECT_EQ(served, 0);
    EXPECT_THAT(events, ElementsAre("connected", "closed"));

    client->Connect();
    Sock().RaiseOpen();
    // Close has cleared the normal handlers, so the test calls the saved copies to act as a
    // network thread that had picked them up just before.
    old.raised.onMessage(R"({"T":"Req","ID":2,"A":"A.b"})");  // raced the detach
    old.raised.onOpen();
    old.raised.onClose("late");
    Frame();
    EXPECT_EQ(served, 0);
    EXPECT_THAT(events, ElementsAre("connected", "closed", "connected"));
    EXPECT_TRUE(client->IsConnected());
    // Sent() looks at the newest socket, so this shows that the old connection's request was not
    // answered on the new one.
    EXPECT_TRUE(Sent().empty());
}

TEST_F(WsClientTest, AnAnswerGivenAfterItsConnectionEndedIsDropped) {
    RPCReqPtr held;
    client->Router.Register("A.b", [&](const RPCReqPtr& req) { held = req; });
    Connected();
    ServerSends(R"({"T":"Req","ID":1,"A":"A.b"})");
    Sock().RaiseClose("reset");
    Frame();
    client->Connect();
    Sock().RaiseOpen();
    Frame();
    ASSERT_TRUE(held);
    // The held request belongs to the first connection. Its ID 1 means nothing on the second, so
    // the late answer must not be written there.
    held->RetSuccess("late");
    EXPECT_TRUE(Sent().empty());
}

TEST_F(WsClientTest, EnciphersEveryFrameWithKeyAndIv) {
    const std::string key = "0123456789abcdef", iv = "fedcba9876543210";
    client->EncryptKey = key;
    client->EncryptIV = iv;
    Connected();
    Answers answers;
    client->Req("Game.Echo", P(R"({"s":"你好"})"), answers.Cb());
    ASSERT_EQ(Sent().size(), 1u);
    // The frame on the socket is cipher text, so it is deciphered before comparing. The JSON
    // inside has its non-ASCII characters escaped.
    EXPECT_EQ(security::AESUtil::Decrypt(Sent()[0], key, iv),
              R"({"T":"Req","ID":1,"A":"Game.Echo","P":{"s":"\u4F60\u597D"}})");
    ServerSends(security::AESUtil::Encrypt(R"({"T":"Resp","ID":1,"P":"ok"})", key, iv));
    EXPECT_THAT(answers.lines, ElementsAre("1:ok:ok"));

    client->EncryptIV.clear();  // both are needed: plain frames now
    client->PushNow("A.b", std::nullopt);
    EXPECT_EQ(Sent().back(), R"({"T":"Push","ID":2,"A":"A.b"})");
}

TEST_F(WsClientTest, BadFramesAreLoggedAndDropped) {
    const std::string key = "0123456789abcdef", iv = "fedcba9876543210";
    // The ID is a text, which makes the frame invalid after it has been deciphered; the marker
    // inside shows whether content leaks into the log.
    const std::string secret = R"({"T":"Resp","ID":"secret-token"})";
    // Each row fails at a different check, from Base64 through block length to the frame's fields.
    // "QUJD", for one, is valid Base64 but decodes to 3 bytes, not a multiple of the 16-byte AES
    // block.
    const struct {
        const char* name;
        bool enciphered;
        std::string text;
    } cases[] = {
        {"not JSON", false, "hello"},
        {"an array", false, "[1,2]"},
        {"no kind", false, R"({"P":1})"},
        {"kind not a text", false, R"({"T":5})"},
        {"response without id", false, R"({"T":"Resp"})"},
        {"request without action", false, R"({"T":"Req","ID":1})"},
        {"pong that is not a number", false, R"({"T":"Pong","P":"x"})"},
        {"not Base64", true, "%%%not base64%%%"},
        {"not whole blocks", true, "QUJD"},
        {"deciphers to a bad frame", true, security::AESUtil::Encrypt(secret, key, iv)},
    };
    for (const auto& c : cases) {
        // Key and IV may change on an open connection: they apply to the next frame, so all rows
        // share one socket.
        client->EncryptKey = c.enciphered ? key : "";
        client->EncryptIV = c.enciphered ? iv : "";
        if (!client->IsConnected()) Connected();
        logs.clear();
        ServerSends(c.text);
        EXPECT_TRUE(Logged("E [WS] 收到数据格式异常：")) << c.name;
        EXPECT_FALSE(Logged("secret-token")) << c.name;  // content only with WriteLog
        EXPECT_TRUE(client->IsConnected()) << c.name;
    }
    // Clearing the key alone is enough to return to plain frames, although the last row left an IV
    // set.
    client->EncryptKey.clear();
    logs.clear();
    ServerSends(R"({"T":"Whatever"})");  // an unknown kind is ignored
    // An unknown kind leaves no log line at all, unlike the malformed frames above.
    EXPECT_THAT(logs, ElementsAre());

    // With the traffic log the content is shown, cut to 256 characters.
    client->WriteLog = true;
    logs.clear();
    const std::string longText = std::string(300, 'x');
    ServerSends(longText);
    EXPECT_TRUE(Logged("E [WS] 收到数据格式异常：" + std::string(256, 'x') + "..."));
    EXPECT_FALSE(Logged(std::string(257, 'x')));
}

TEST_F(WsClientTest, DestroyingTheClientFailsWhatIsWaiting) {
    Connected();
    Answers answers;
    client->Req("A.inflight", std::nullopt, answers.Cb());
    client->Req("A.queued", std::nullopt, answers.Cb());
    client->Push("A.push", std::nullopt);
    engine::Destroy(client->node());
    Frame();
    // The request in flight fails before the queued one, both as offline. The push has no callback
    // and goes without a report.
    EXPECT_THAT(answers.lines, ElementsAre("1:" + kOffline + "::net", "2:" + kOffline + "::net"));
    EXPECT_TRUE(Sock().closed);
    EXPECT_EQ(sockets.size(), 1u);  // no new attempt from a dying client
}

TEST_F(WsClientTest, UrlsThatAreNotWebSocketAddressesDisableTheClient) {
    for (const char* url : {"", "http://rpc.test/", "ws//rpc.test", "ws://rpc test/"}) {
        client->URL = url;
        // Cleared for each URL, so an error logged for an earlier one cannot satisfy the check.
        logs.clear();
        client->Connect();
        EXPECT_FALSE(client->IsEnabled()) << url;
        EXPECT_TRUE(Logged(std::string("E [WS] URL错误:") + url)) << url;
    }
    EXPECT_TRUE(sockets.empty());
    for (const char* url : {"WS://rpc.test/", "wss://rpc.test:8443/ws?x=1"}) {
        // Connect with a valid URL enables the client that the bad ones disabled. The scheme may
        // be upper case, and the factory gets the URL unchanged.
        client->URL = url;
        client->Connect();
        EXPECT_TRUE(client->IsEnabled()) << url;
        EXPECT_EQ(Sock().url, url);
        client->Close();
        // Lets the client handle the close before the next URL is tried.
        Frame();
    }
}

TEST_F(WsClientTest, TrafficLinesWithWriteLog) {
    client->WriteLog = true;
    client->Router.Register("S.req", [](const RPCReqPtr& req) { req->RetError("bad", 1); });
    Connected();
    client->Push("Game.Tick", P(R"({"n":1})"));
    // A request is logged as one line once its answer is known, with the parameters before the
    // arrow and error and result after it.
    client->Req("Game.Get", std::nullopt, [](const RPCResp&) {});
    ServerSends(R"({"T":"Resp","ID":2,"P":[1]})");
    ServerSends(R"({"T":"Push","ID":5,"A":"S.push","P":{"k":2}})");
    ServerSends(R"({"T":"Req","ID":6,"A":"S.req"})");
    ServerSends(R"({"T":"Kill","R":"bye"})");
    Frame();
    // Compares without regard to order or additional lines. S.push is logged although nothing
    // handles it, S.req shows {} for its absent parameters, and an error answer raises its line to
    // error level.
    EXPECT_THAT(logs, testing::IsSupersetOf({
                          "I [WS] 已连接到服务器",
                          R"(I [WS] >> Game.Tick P:{"n":1})",
                          "I [WS] >> Game.Get P: -> E: R:[1]",
                          R"(I [WS] << S.push P:{"k":2})",
                          "E [WS] << S.req P:{} -> E:bad R:1",
                          "I 服务器要求断开连接：bye",
                          "I [WS] 连接已断开",
                      }));
    client->Connect();
    Sock().RaiseClose("refused");
    Frame();
    // This socket never opened, so its end is reported as a failed connection, not as a lost one.
    EXPECT_EQ(logs.back(), "I [WS] 连接失败");
}

}  // namespace
}  // namespace kitbase::rpc
