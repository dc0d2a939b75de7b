#include "framework/online/rpc/WsClient.h"

#include <climits>
#include <exception>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "json/JsonException.h"
#include "framework/online/rpc/detail/WsActionQueue.h"
#include "framework/security/AESUtil.h"

namespace kitbase::rpc {
namespace {

using detail::WsAction;
using engine::Log;

constexpr size_t kLoggedFrameChars = 256;

std::string ParamText(const std::optional<json::JObject>& param) {
    return param ? param->ToString() : std::string();
}

std::string RetText(const json::JToken& ret) {
    return ret.IsNone() ? std::string() : ret.ToString();
}

// The first n code points of UTF-8 text, so a cut never splits a character.
std::string CutText(const std::string& text, size_t n) {
    size_t at = 0;
    for (size_t count = 0; at < text.size() && count < n; ++count) {
        ++at;
        while (at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80) ++at;
    }
    return at < text.size() ? text.substr(0, at) + "..." : text;
}

std::string What(const std::exception& e) {
    return e.what();
}

}  // namespace

WsClient* WsClient::Create() {
    engine::Node* node = engine::Node::Create("WsClient");
    return node->AddComponent<WsClient>();
}

WsClient::WsClient() : actionQueue(std::make_shared<detail::WsActionQueue>()) {}

WsClient::~WsClient() = default;

void WsClient::Awake() {
    engine::SceneManager::DontDestroyOnLoad(node());
}

void WsClient::SetSocketFactory(SocketFactory factory) {
    socketFactory_ = std::move(factory);
}

void WsClient::SetTimeSource(TimeSource now) {
    now_ = std::move(now);
}

double WsClient::Now() const {
    return now_ ? now_() : engine::Time::RealtimeSinceStartup();
}

bool WsClient::IsConnected() const {
    return socket && socket->IsOpen();
}

// ---------------------------------------------------------------- connection

void WsClient::Connect() {
    if (socket || destroyed_) return;
    reconnectAt_.reset();
    if (!engine::WebSocket::IsValidUrl(URL)) {
        Log::Error("[WS] URL错误:" + URL);
        SetEnabled(false);
        return;
    }
    if (connTry < INT32_MAX) ++connTry;
    if (!IsEnabled()) SetEnabled(true);

    const uint64_t serial = ++serial_;
    lastPing = 0;
    lastRecv = 0;
    socket = socketFactory_ ? socketFactory_(URL)
                            : engine::WebSocket::Create(URL, {.caFile = CAFile});
    std::weak_ptr<detail::WsActionQueue> queue = actionQueue;
    if (!socket) {
        actionQueue->Push({WsAction::Kind::Close, serial, {}});
        return;
    }
    engine::WebSocket::Handlers handlers;
    handlers.onOpen = [queue, serial] {
        if (auto q = queue.lock()) q->Push({WsAction::Kind::Open, serial, {}});
    };
    handlers.onMessage = [queue, serial](std::string text) {
        if (auto q = queue.lock()) q->Push({WsAction::Kind::Message, serial, std::move(text)});
    };
    handlers.onClose = [queue, serial](std::string) {
        if (auto q = queue.lock()) q->Push({WsAction::Kind::Close, serial, {}});
    };
    socket->Open(std::move(handlers));
}

void WsClient::Close() {
    if (!socket) return;
    socket->Close();
    socket.reset();
    actionQueue->Push({WsAction::Kind::Close, serial_, {}});
}

void WsClient::OnDisable() {
    reconnectAt_.reset();
    connTry = 0;
    Close();
}

void WsClient::OnDestroy() {
    destroyed_ = true;
    reconnectAt_.reset();
    Close();
    actionQueue->Clear();
    // Nothing would ever answer these: their owners hear of it now rather than never.
    while (!sendingReq.empty()) {
        RPCReqPtr record = sendingReq.begin()->second.req;
        Fail(record, ERR_OFFLINE);
    }
    while (!reqQueue.empty()) {
        RPCReqPtr record = std::move(reqQueue.front());
        reqQueue.pop_front();
        Fail(record, ERR_OFFLINE);
    }
}

// ---------------------------------------------------------------- sending

RPCReqPtr WsClient::MakeRecord(std::string action, std::optional<json::JObject> param,
                               OnRPCResp cb) {
    nowReqID = nowReqID == INT32_MAX ? 1 : nowReqID + 1;
    auto record = std::make_shared<RPCReq>(nowReqID, std::move(action), std::move(param));
    record->OnResp = std::move(cb);
    return record;
}

void WsClient::Req(std::string action, std::optional<json::JObject> param, OnRPCResp cb) {
    Enqueue(MakeRecord(std::move(action), std::move(param), std::move(cb)));
}

void WsClient::Push(std::string action, std::optional<json::JObject> param) {
    Enqueue(MakeRecord(std::move(action), std::move(param), nullptr));
}

void WsClient::ReqNow(std::string action, std::optional<json::JObject> param, OnRPCResp cb) {
    Send(MakeRecord(std::move(action), std::move(param), std::move(cb)));
}

void WsClient::PushNow(std::string action, std::optional<json::JObject> param) {
    Send(MakeRecord(std::move(action), std::move(param), nullptr));
}

void WsClient::Enqueue(RPCReqPtr record) {
    reqQueue.push_back(std::move(record));
    ServeQueue();
}

// A loop, not a recursion through the callbacks: offline, every queued record fails in turn
// and its callback may queue more; a nested call leaves the work to the loop further up.
void WsClient::ServeQueue() {
    if (serving_) return;
    serving_ = true;
    engine::Ref<WsClient> self(this);
    while (sendingReq.empty() && !reqQueue.empty()) {
        RPCReqPtr record = std::move(reqQueue.front());
        reqQueue.pop_front();
        Send(record);
        if (!self) return;
    }
    serving_ = false;
}

void WsClient::Send(const RPCReqPtr& record) {
    if (record->NeedResp()) {
        record->StartTime = Now();
        sendingReq[record->ID] = Sending{record, serial_};
    }
    if (!destroyed_ && IsConnected()) {
        if (WriteLog && !record->NeedResp()) {
            Log::Info("[WS] >> " + record->Action + " P:" + ParamText(record->Param));
        }
        WriteFrame(record->ToJson());
        return;
    }
    engine::Ref<WsClient> self(this);
    Fail(record, ERR_OFFLINE);
    if (self && !destroyed_) Connect();
}

void WsClient::WriteFrame(const json::JObject& frame) {
    if (!IsConnected()) return;
    std::string text = frame.ToString();
    if (Enciphered()) {
        try {
            text = security::AESUtil::Encrypt(text, EncryptKey, EncryptIV);
        } catch (const std::exception& e) {
            Log::Error("[WS] cannot encipher a frame: " + What(e));
            return;
        }
    }
    socket->Send(std::move(text));
}

void WsClient::Complete(const RPCReqPtr& record, const RPCResp& resp) {
    auto waiting = sendingReq.find(record->ID);
    if (waiting != sendingReq.end() && waiting->second.req == record) sendingReq.erase(waiting);
    if (!record->OnResp) return;
    if (WriteLog) {
        const std::string line = "[WS] >> " + record->Action + " P:" + ParamText(record->Param) +
                                 " -> E:" + resp.Error.value_or("") + " R:" + RetText(resp.Ret);
        if (resp.Success()) {
            Log::Info(line);
        } else {
            Log::Error(line);
        }
    }
    engine::Ref<WsClient> self(this);
    try {
        record->OnResp(resp);
    } catch (const std::exception& e) {
        Log::Error("RPC回调发生异常 " + What(e));
    } catch (...) {
        Log::Error("RPC回调发生异常");
    }
    if (self) ServeQueue();
}

void WsClient::Fail(const RPCReqPtr& record, std::string_view error) {
    RPCResp resp(record, std::string(error), json::JToken(), std::nullopt);
    resp.IsNetErr = true;
    Complete(record, resp);
}

// ---------------------------------------------------------------- per frame

void WsClient::Update() {
    engine::Ref<WsClient> self(this);
    RunActions();
    if (!self || !IsEnabled()) return;
    if (reconnectAt_ && Now() >= *reconnectAt_) {
        reconnectAt_.reset();
        Connect();
    }
    CheckTimers();
}

void WsClient::RunActions() {
    engine::Ref<WsClient> self(this);
    while (self && IsEnabled() && !destroyed_) {
        std::optional<WsAction> action = actionQueue->Pop();
        if (!action) return;
        switch (action->kind) {
            case WsAction::Kind::Open:
                OnOpenAction(action->serial);
                break;
            case WsAction::Kind::Message:
                OnMessageAction(action->serial, action->text);
                break;
            case WsAction::Kind::Close:
                OnCloseAction(action->serial);
                break;
        }
    }
}

void WsClient::CheckTimers() {
    if (!IsConnected()) return;
    const double now = Now();
    if (lastRecv > 0 && now - lastRecv >= PING_TIMEOUT) {
        Log::Error("[WS] 心跳超时，连接断开");
        Close();
        return;
    }
    if (AutoPing && now - lastPing >= PING_INTERVAL) {
        lastPing = now;
        json::JObject ping;
        ping.Add("T", "Ping");
        ping.Add("P", static_cast<long long>(now * 1000.0));
        WriteFrame(ping);
    }
    std::vector<RPCReqPtr> expired;
    for (const auto& [id, sending] : sendingReq) {
        if (now - sending.req->StartTime >= REQ_TIMEOUT) expired.push_back(sending.req);
    }
    engine::Ref<WsClient> self(this);
    for (const RPCReqPtr& record : expired) {
        auto waiting = sendingReq.find(record->ID);
        if (waiting == sendingReq.end() || waiting->second.req != record) continue;
        Fail(record, ERR_TIMEOUT);
        if (!self) return;
    }
}

// ---------------------------------------------------------------- actions

void WsClient::OnOpenAction(uint64_t serial) {
    if (serial != serial_ || !socket) return;
    if (WriteLog) Log::Info("[WS] 已连接到服务器");
    connTry = 0;
    OnConnected.Invoke();
}

void WsClient::OnCloseAction(uint64_t serial) {
    if (serial <= closedSerial_) return;  // Close() and the transport may both report it
    closedSerial_ = serial;
    const bool current = serial == serial_;
    if (WriteLog) Log::Info(receivedSerial_ == serial ? "[WS] 连接已断开" : "[WS] 连接失败");
    if (current) {
        lastPing = 0;
        lastRecv = 0;
        socket.reset();
    }
    std::vector<RPCReqPtr> failing;
    for (const auto& [id, sending] : sendingReq) {
        if (sending.serial <= serial) failing.push_back(sending.req);
    }
    engine::Ref<WsClient> self(this);
    for (const RPCReqPtr& record : failing) {
        auto waiting = sendingReq.find(record->ID);
        if (waiting == sendingReq.end() || waiting->second.req != record) continue;
        Fail(record, ERR_OFFLINE);
        if (!self) return;
    }
    OnClosed.Invoke();
    if (!self || !current || !IsEnabled() || !AutoReconnect) return;
    reconnectAt_ = Now() + (connTry < RECON_TRY ? RECON_INTERVAL : RECON_INTERVAL2);
}

void WsClient::OnMessageAction(uint64_t serial, const std::string& text) {
    if (serial != serial_ || !socket) return;  // the connection was closed or replaced
    lastRecv = Now();
    receivedSerial_ = serial;
    std::string plain = text;
    try {
        if (Enciphered()) plain = security::AESUtil::Decrypt(text, EncryptKey, EncryptIV);
        std::optional<json::JObject> frame = json::JObject::Parse(plain);
        if (!frame) throw json::JsonException("the frame is not a JSON object");
        const std::string kind = (*frame)["T"].AsString();
        if (kind == "Ping") {
            const json::JToken value = (*frame)["P"];
            json::JObject pong;
            pong.Add("T", "Pong");
            pong.Add("P", value.IsNone() ? json::JToken(nullptr) : value);
            WriteFrame(pong);
        } else if (kind == "Pong") {
            const int64_t sent = (*frame)["P"].AsLong();
            Ping = static_cast<int32_t>(static_cast<int64_t>(Now() * 1000.0) - sent);
        } else if (kind == "Req" || kind == "Push") {
            OnServerRequest(*frame, kind == "Req");
        } else if (kind == "Resp") {
            OnResponseFrame(*frame);
        } else if (kind == "Kill") {
            OnKillFrame(*frame);
        }
    } catch (const std::exception& e) {
        // The content may be a deciphered secret: only the traffic log shows it, and cut short.
        Log::Error("[WS] 收到数据格式异常：" +
                   (WriteLog ? CutText(plain, kLoggedFrameChars) : std::string()));
        Log::Error("[WS] " + What(e));
    }
}

void WsClient::OnResponseFrame(const json::JObject& frame) {
    const int32_t id = frame["ID"].AsInt();
    auto waiting = sendingReq.find(id);
    if (waiting == sendingReq.end() || waiting->second.serial != serial_) {
        Log::Error("收到未知请求ID " + std::to_string(id) + " 的回复");
        return;
    }
    RPCReqPtr record = waiting->second.req;
    Complete(record, RPCResp(record, frame));
}

void WsClient::OnServerRequest(const json::JObject& frame, bool needsAnswer) {
    auto record = std::make_shared<RPCReq>(frame);
    if (needsAnswer) {
        // An answer given after its connection ended must not reach a newer one.
        record->OnResp = [self = engine::Ref<WsClient>(this), serial = serial_](
                             const RPCResp& resp) {
            WsClient* client = self.Get();
            if (!client || client->serial_ != serial || !client->socket) return;
            if (client->WriteLog && resp.Req) {
                const std::string line = "[WS] << " + resp.Req->Action +
                                         " P:" + ParamText(resp.Req->Param) +
                                         " -> E:" + resp.Error.value_or("") +
                                         " R:" + RetText(resp.Ret);
                if (resp.Success()) {
                    Log::Info(line);
                } else {
                    Log::Error(line);
                }
            }
            client->WriteFrame(resp.ToJson());
        };
    } else if (WriteLog) {
        Log::Info("[WS] << " + record->Action + " P:" + ParamText(record->Param));
    }
    OnRPCReq handler = Router.Get(record->Action);
    if (!handler) {
        record->RetError("RPC请求不支持");
        return;
    }
    try {
        handler(record);
    } catch (const std::exception& e) {
        Log::Error("RPC处理发生异常 " + What(e));
    } catch (...) {
        Log::Error("RPC处理发生异常");
    }
}

void WsClient::OnKillFrame(const json::JObject& frame) {
    const std::optional<std::string> reason = frame["R"].GetString();
    if (WriteLog) Log::Info("服务器要求断开连接：" + reason.value_or(""));
    engine::Ref<WsClient> self(this);
    OnServerKill.Invoke(reason);
    if (self) Close();
}

}  // namespace kitbase::rpc
