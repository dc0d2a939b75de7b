#pragma once
// WsClient: one WebSocket connection to a JSON-RPC server, as a component on its own node
// "WsClient" (kept across scene loads). It sends requests (answered by id) and pushes, serves
// the server's requests through Router, answers pings, sends its own with AutoPing, closes a
// connection silent for PING_TIMEOUT, fails requests left unanswered for REQ_TIMEOUT, and with
// AutoReconnect connects again after RECON_INTERVAL (RECON_INTERVAL2 once RECON_TRY attempts
// failed in a row). Frames are compact JSON objects, AES-enciphered (AESUtil) when both
// EncryptKey and EncryptIV are set. README.md has the frame table and every log line.
//
// Threads: the socket's handlers only append to a locked queue; Update (while enabled) runs
// what was queued, so every callback, event and handler here runs on the main thread.
//
// Connections have serials. Work queued for a connection that has been closed or replaced is
// dropped (open, message) or kept to that connection (close: it fails only the requests sent
// on it and raises OnClosed, but neither forgets the newer socket nor schedules a reconnection).
//
// Destroying the client fails every request still waiting, queued or in flight, with
// ERR_OFFLINE (IsNetErr) at once, inside the destruction.

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/net/WebSocket.h"
#include "engine/ui/UIEvent.h"
#include "json/JObject.h"
#include "framework/online/rpc/RPCReq.h"
#include "framework/online/rpc/RPCResp.h"
#include "framework/online/rpc/RPCRouter.h"

namespace kitbase::rpc {

namespace detail {
class WsActionQueue;
}

class WsClient : public engine::Behaviour {
  public:
    static constexpr std::string_view ERR_OFFLINE = "与服务器的连接已断开";
    static constexpr std::string_view ERR_TIMEOUT = "请求超时";
    static constexpr double PING_INTERVAL = 1;    // s between two pings
    static constexpr double PING_TIMEOUT = 30;    // s without a received frame: closed
    static constexpr double REQ_TIMEOUT = 30;     // s without a response: failed
    static constexpr double RECON_INTERVAL = 1;   // s before reconnecting, under RECON_TRY tries
    static constexpr int RECON_TRY = 30;
    static constexpr double RECON_INTERVAL2 = 30;  // s before reconnecting after that

    using SocketFactory = std::function<std::unique_ptr<engine::WebSocket>(const std::string& url)>;
    using TimeSource = std::function<double()>;  // seconds, never going back

    // A new node "WsClient" with a new client; every call makes another one.
    static WsClient* Create();

    WsClient();
    ~WsClient() override;

    // --- Settings ---
    std::string URL;          // ws://... or wss://... (see engine::WebSocket::IsValidUrl)
    std::string EncryptKey;   // AES key text for the frames
    std::string EncryptIV;    // AES IV text for the frames
    bool AutoReconnect = false;
    bool AutoPing = false;
    bool WriteLog = false;    // the traffic lines (never written otherwise)
    RPCRouter Router;         // handlers for the server's requests and pushes
    std::string CAFile;       // extra trust anchors (PEM) for wss://

    // --- Events, raised on the main thread ---
    engine::UIEvent<> OnConnected;
    engine::UIEvent<> OnClosed;                                       // after a close is handled
    engine::UIEvent<const std::optional<std::string>&> OnServerKill;  // the server's reason

    int32_t Ping = 0;  // last measured round trip, ms

    // --- Connection ---
    void Connect();  // nothing while a socket exists; a bad URL logs and disables the client
    void Close();    // nothing without a socket; the close is handled in the next Update
    bool IsConnected() const;

    // --- Sending: each takes the next id (1, 2, ... wrapping to 1 after INT32_MAX) ---
    // Queued: at most one queued request is in flight; what stands behind it waits for its
    // response. Without a connection a record fails at once with ERR_OFFLINE and a connection
    // attempt starts.
    void Req(std::string action, std::optional<json::JObject> param, OnRPCResp cb);
    void Push(std::string action, std::optional<json::JObject> param);
    // Sent at once, past the queue (a ReqNow in flight still holds the queue back).
    void ReqNow(std::string action, std::optional<json::JObject> param, OnRPCResp cb);
    void PushNow(std::string action, std::optional<json::JObject> param);

    // --- Seams ---
    void SetSocketFactory(SocketFactory factory);  // empty: engine::WebSocket::Create
    void SetTimeSource(TimeSource now);  // empty: engine::Time::RealtimeSinceStartup
    int QueuedCount() const { return static_cast<int>(reqQueue.size()); }
    int InFlightCount() const { return static_cast<int>(sendingReq.size()); }
    bool IsReconnectScheduled() const { return reconnectAt_.has_value(); }

  protected:
    void Awake() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    friend class WsClientTestAccess;  // tests reach the id counter

    struct Sending {
        RPCReqPtr req;
        uint64_t serial = 0;  // the connection it was written to
    };

    double Now() const;
    bool Enciphered() const { return !EncryptKey.empty() && !EncryptIV.empty(); }
    RPCReqPtr MakeRecord(std::string action, std::optional<json::JObject> param, OnRPCResp cb);
    void Enqueue(RPCReqPtr record);
    void ServeQueue();
    void Send(const RPCReqPtr& record);
    void WriteFrame(const json::JObject& frame);
    void Complete(const RPCReqPtr& record, const RPCResp& resp);
    void Fail(const RPCReqPtr& record, std::string_view error);
    void RunActions();
    void OnOpenAction(uint64_t serial);
    void OnMessageAction(uint64_t serial, const std::string& text);
    void OnCloseAction(uint64_t serial);
    void OnResponseFrame(const json::JObject& frame);
    void OnServerRequest(const json::JObject& frame, bool needsAnswer);
    void OnKillFrame(const json::JObject& frame);
    void CheckTimers();

    std::shared_ptr<detail::WsActionQueue> actionQueue;
    std::deque<RPCReqPtr> reqQueue;
    std::map<int32_t, Sending> sendingReq;
    std::unique_ptr<engine::WebSocket> socket;
    int32_t nowReqID = 0;
    int32_t connTry = 0;
    double lastPing = 0;
    double lastRecv = 0;

    SocketFactory socketFactory_;
    TimeSource now_;
    uint64_t serial_ = 0;          // of the newest socket made
    uint64_t closedSerial_ = 0;    // newest connection whose close has been handled
    uint64_t receivedSerial_ = 0;  // newest connection a frame arrived on
    std::optional<double> reconnectAt_;
    bool serving_ = false;  // ServeQueue is running further up the stack
    bool destroyed_ = false;
};

}  // namespace kitbase::rpc
