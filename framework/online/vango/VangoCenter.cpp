/*
 * Runs the client's session, event upload and heartbeat logic on one static state that the static
 * methods and the frame component share. Init and SetAccount turn session changes into events,
 * which the event log writes to disk; Update polls the answers and periodically starts SendLogs,
 * whose answer returns through OnUploadAnswer. While an upload is under way its sending flag
 * diverts new events to the pending list. The stored files must be read before events are added or
 * sent, so LogEvent and Init go through EnsureStored first.
 */
#include "framework/online/vango/VangoCenter.h"

#include <cstdio>
#include <exception>
#include <utility>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Random.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/storage/Prefs.h"
#include "framework/online/vango/VangoEventLog.h"
#include "framework/online/vango/VangoFiles.h"
#include "framework/online/vango/VangoLegacyPrefs.h"

namespace kitbase::vango {
namespace {

constexpr float kSessionSaveSeconds = 5.0f;

struct State {
    VangoSettings settings;
    VangoApi api;
    VangoEventLog events;
    bool storedRead = false;
    std::string sessionId;
    int64_t sessionStart = 0;
    int hbInterval = 0;
    bool appIdMissingLogged = false;
    VangoCenter* component = nullptr;
};

State& S() {
    // Built on first use, so the static methods work before a component exists.
    static State state;
    return state;
}

int64_t Now() {
    // Whole seconds, the unit of event times, session times and event file ids.
    return engine::Clock::Current().NowUnixMs() / 1000;
}

// 32 lower-case hex digits of a version-4 GUID, from the game's one random source.
std::string NewGuid() {
    auto& gen = engine::Random::Generator();
    unsigned long long hi = gen();
    unsigned long long lo = gen();
    // The masks fix the version digit and the variant bits: a thirteenth digit of f becomes 4, and
    // a seventeenth digit of f becomes b (1111 to 1011). The zero-padded format keeps the text at
    // 32 digits plus the terminator.
    hi = (hi & ~0xF000ULL) | 0x4000ULL;
    lo = (lo & ~(3ULL << 62)) | (2ULL << 62);
    char text[33];
    std::snprintf(text, sizeof text, "%016llx%016llx", hi, lo);
    return text;
}

std::string UrlEncode(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    // Works on bytes, so each byte of a multi-byte UTF-8 character is escaped: C3 A9 becomes
    // "%C3%A9", and a space becomes "%20".
    for (unsigned char c : text) {
        const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                           (c >= '0' && c <= '9') || c == '-' || c == '.' || c == '_' || c == '~';
        if (plain) {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    return out;
}

void CallConfigInited() {
    if (!VangoCenter::OnConfigInited) return;
    try {
        VangoCenter::OnConfigInited(VangoCenter::Config);
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("[VangoCenter] configuration listener failed: ") + e.what());
    } catch (...) {
        engine::Log::Error("[VangoCenter] configuration listener failed");
    }
}

// Does its work once per state; later calls return at once. Migrate runs before the reads, so that
// anything it leaves in these files is picked up by them.
void EnsureStored(int64_t now) {
    State& s = S();
    if (s.storedRead) return;
    s.storedRead = true;
    VangoFiles::CreateFolders();
    VangoLegacyPrefs::Migrate(now);
    std::optional<json::JObject> param = VangoFiles::ReadObject(VangoFiles::Param());
    s.hbInterval = param ? (*param)["hbInterval"].OptInt(0) : 0;
    std::optional<json::JObject> config = VangoFiles::ReadObject(VangoFiles::ConfigFile());
    VangoCenter::Config = config ? *config : json::JObject();
    s.events.Load(now);
}

void LogEvent(const json::JObject& event) {
    const int64_t now = Now();
    EnsureStored(now);
    S().events.Add(event, now);
}

// last records when the session was still known to be alive. Init compares it with the clock to
// decide whether the session goes on, and uses it as the end time of one that does not.
void SaveSession(int64_t last) {
    const State& s = S();
    VangoFiles::Write(
        VangoFiles::Session(),
        json::JObject{{"se", s.sessionId}, {"start", s.sessionStart}, {"last", last}});
}

void NewSession(int64_t now) {
    State& s = S();
    s.sessionId = NewGuid();
    s.sessionStart = now;
    SaveSession(now);
    json::JObject open{{"type", "open"}, {"sid", s.sessionId}, {"time", now}};
    if (VangoCenter::CurUid) open["uid"] = *VangoCenter::CurUid;
    LogEvent(open);
}

void EnsureComponent() {
    State& s = S();
    // Awake sets the pointer. The scan of the root nodes below catches a component that exists
    // while the pointer is unset, so that no second one is created.
    if (s.component && !s.component->IsDestroying()) return;
    for (engine::Node* root : engine::SceneManager::GetRootNodes()) {
        if (root->GetComponent<VangoCenter>() && !root->IsDestroying()) return;
    }
    engine::Node* node = engine::Node::Create("VangoCenter");
    engine::SceneManager::DontDestroyOnLoad(node);
    node->AddComponent<VangoCenter>();
}

// An upload that holds an "open" event must also carry the app and device identity, so SendLogs
// asks this before it fills the request.
bool HasOpen(const json::JArray& logs) {
    for (const json::JToken& event : logs) {
        if (event.IsObject() && event["type"].OptString() == "open") return true;
    }
    return false;
}

void OnUploadAnswer(const VangoEventLog::Batch& batch, const std::optional<std::string>& netErr,
                    const std::optional<std::string>& err, const json::JToken& result) {
    State& s = S();
    // From here on new events go to the current file again.
    s.events.sending = false;
    const int64_t now = Now();
    if (netErr) {
        // The file stays for a later try.
        engine::Log::Warning("[VangoCenter] Report failed: " + *netErr);
        s.events.MergePending(now);
        return;
    }
    // An error text from the platform still counts as delivered: the batch leaves the disk and is
    // not sent again. Only a transport failure keeps it.
    if (err) engine::Log::Warning("[VangoCenter] Report error: " + *err);
    // Delivered must run before MergePending. If the batch came from the current file, Delivered
    // replaces that file's content, and events merged earlier would be lost with it.
    s.events.Delivered(batch, now);
    s.events.MergePending(now);
    if (!result.IsObject()) return;
    const json::JObject answer = result.AsObject();
    const int hbTime = answer["hbTime"].OptInt(0);
    // A missing hbTime reads as 0, which switches the heartbeat off: with 30 stored, an answer
    // without it writes 0, and Update sends no more heartbeats.
    if (hbTime != s.hbInterval) {
        s.hbInterval = hbTime;
        VangoFiles::Write(VangoFiles::Param(), json::JObject{{"hbInterval", hbTime}});
    }
    // Without a "config" object the earlier configuration stays, and the listener is still called
    // with it.
    if (answer["config"].IsObject()) {
        VangoCenter::Config = answer["config"].AsObject();
        VangoFiles::Write(VangoFiles::ConfigFile(), VangoCenter::Config);
    }
    CallConfigInited();
}

}  // namespace

void VangoCenter::SetSettings(VangoSettings settings) {
    S().settings = std::move(settings);
}

const VangoSettings& VangoCenter::Settings() {
    return S().settings;
}

void VangoCenter::RequestAPI(std::string_view action, const json::JObject& params,
                             ApiCallback callback) {
    EnsureComponent();  // its frame answers the call
    S().api.Send(S().settings, action, params, std::move(callback));
}

void VangoCenter::Init(std::shared_ptr<VangoConfig> config) {
    if (!config) {
        engine::Log::Error("[VangoCenter] Init without an app configuration");
        return;
    }
    State& s = S();
    const int64_t now = Now();
    EnsureStored(now);
    AppConfig = std::move(config);
    // A new configuration gets its own warning if its app id is empty too.
    s.appIdMissingLogged = false;

    std::string se;
    int64_t start = 0;
    int64_t last = 0;
    if (std::optional<json::JObject> session = VangoFiles::ReadObject(VangoFiles::Session())) {
        se = (*session)["se"].OptString("");
        start = (*session)["start"].OptLong(0);
        last = (*session)["last"].OptLong(0);
    }
    // No usable session: none stored, times that contradict each other, or a clock set back to
    // before the last save. The old one gets no close event, as its end time can't be relied on.
    if (se.empty() || last < start || now < last) {
        // NewSession overwrites the session file, which is why the old values were copied into
        // locals first.
        NewSession(now);
    } else if (now - last > SESSION_INTERVAL) {
        // The limit is exclusive: with last = 1000, a start at 1030 continues the session, while
        // one at 1031 closes it. The close event carries 1000, the last time the session was known
        // to be alive, not the present time.
        LogEvent(json::JObject{{"type", "close"}, {"sid", se}, {"time", last}});
        NewSession(now);
    } else {
        s.sessionId = se;
        s.sessionStart = start;
    }
    EnsureComponent();
    CallConfigInited();
}

void VangoCenter::SetAccount(const std::string& uid, const std::string& name) {
    // The same uid again does nothing, even with a different name.
    if (CurUid && *CurUid == uid) return;
    const int64_t now = Now();
    // The first account joins the session Init started; only a change of account ends that session
    // and opens another.
    if (CurUid) {
        LogEvent(json::JObject{{"type", "close"}, {"sid", S().sessionId}, {"time", now}});
        NewSession(now);
    }
    CurUid = uid;
    LogEvent(json::JObject{
        {"type", "login"}, {"time", now}, {"sid", S().sessionId}, {"uid", uid}, {"name", name}});
}

void VangoCenter::CheckFeedbackRedPoint(const std::string& /*uid*/,
                                        std::function<void(bool)> callback) {
    json::JObject params{{"appId", AppConfig ? json::JToken(AppConfig->AppID()) : nullptr},
                         {"udid", AppConfig ? json::JToken(AppConfig->UDID()) : nullptr},
                         {"uid", CurUid}};
    RequestAPI("Feedback.RedPoint", params,
               [callback = std::move(callback)](const std::optional<std::string>&,
                                                const std::optional<std::string>&,
                                                const json::JToken& result) {
                   // On a failure result is a none token, so OptBool falls back to false.
                   if (callback) callback(result.OptBool(false));
               });
}

std::string VangoCenter::FeedBackURL() {
    const std::string host = VangoApi::WithSlash(S().settings.feedbackHost);
    if (host.empty()) return {};
    const std::string uid = UrlEncode(CurUid.value_or(""));
    if (!AppConfig) return host + "feedback?uid=" + uid;
    return host + "feedback?appId=" + UrlEncode(AppConfig->AppID()) +
           "&udid=" + UrlEncode(AppConfig->UDID()) + "&uid=" + uid;
}

std::string VangoCenter::CheckUpdateURL() {
    const std::string base = VangoApi::WithSlash(S().settings.apiBase);
    return base.empty() ? std::string() : base + "api/update/check";
}

bool VangoCenter::SendLogs() {
    State& s = S();
    // Only one upload runs at a time, and none before the stored files have been read, since the
    // event log has no current file id until then.
    if (s.events.sending || !s.storedRead) return false;
    if (!s.api.CheckAddress(s.settings)) return false;
    std::optional<VangoEventLog::Batch> batch = s.events.NextBatch();
    if (!batch) return false;
    json::JObject request{{"logs", batch->logs}, {"time", Now()}};
    if (HasOpen(batch->logs)) {
        const std::string appId = AppConfig ? AppConfig->AppID() : std::string();
        if (appId.empty()) {
            if (!s.appIdMissingLogged) {
                engine::Log::Warning("[VangoCenter] Report failed: AppID is null");
                s.appIdMissingLogged = true;
            }
            // Nothing is lost here: NextBatch leaves the file in place, so a later call takes the
            // same events again.
            return false;
        }
        request["appId"] = appId;
        request["pkgType"] = AppConfig->PkgType();
        request["pkgVersion"] = AppConfig->PkgVersion();
        request["udid"] = AppConfig->UDID();
        request["info"] = AppConfig->DeviceInfo();
    }
    // Set before the request so that no event is added to the batch's file while it is in flight.
    // Delivered later writes back the rest captured now, which would overwrite such an event.
    s.events.sending = true;
    RequestAPI("Report.Upload", request,
               [batch = *batch](const std::optional<std::string>& netErr,
                                const std::optional<std::string>& err, const json::JToken& result) {
                   OnUploadAnswer(batch, netErr, err, result);
               });
    return true;
}

const std::string& VangoCenter::SessionId() {
    return S().sessionId;
}

int64_t VangoCenter::SessionStart() {
    return S().sessionStart;
}

int VangoCenter::HbInterval() {
    return S().hbInterval;
}

bool VangoCenter::IsSending() {
    return S().events.sending;
}

void VangoCenter::ResetState() {
    State& s = S();
    s.api.Clear();
    // The component outlives the reset, and Awake won't run again to register it, so its pointer
    // is carried over. Clear comes first to abort the requests before their list is replaced.
    VangoCenter* component = s.component;
    s = State();
    s.component = component;
    AppConfig.reset();
    CurUid.reset();
    Config = json::JObject();
    OnConfigInited = nullptr;
}

void VangoCenter::Awake() {
    S().component = this;
}

void VangoCenter::OnDestroy() {
    // Another instance may have registered since; its pointer must stay.
    if (S().component == this) S().component = nullptr;
    // A closed store stays closed: destruction may follow the platform's shutdown.
    if (AppConfig && engine::Prefs::IsOpen()) VangoLegacyPrefs::WriteAlive(Now());
}

void VangoCenter::OnApplicationPause(bool paused) {
    if (paused) {
        VangoLegacyPrefs::WriteAlive(Now());
    } else if (AppConfig) {
        // Init reads the session file again, so the 30 seconds count from the last session save,
        // not from the moment of the pause.
        Init(AppConfig);
    }
}

void VangoCenter::OnApplicationQuit() {
    VangoLegacyPrefs::WriteAlive(Now());
}

void VangoCenter::Update() {
    // An answer's callback may destroy this component. The Ref then tests false, and Update
    // returns before it touches a member; s is static and stays valid.
    engine::Ref<VangoCenter> self(this);
    State& s = S();
    s.api.Poll();
    // Polling comes before this test, so calls made before Init are answered too.
    if (!self || !AppConfig) return;
    const float dt = engine::Time::UnscaledDeltaTime();
    const int64_t now = Now();
    // An unset networkReachable counts as reachable. While offline the timer stands still, and
    // events gather on disk.
    if (!s.settings.networkReachable || s.settings.networkReachable()) {
        sendCheckTimer_ += dt;
        if (sendCheckTimer_ >= 1.0f) {
            sendCheckTimer_ = 0;
            // SendLogs is tried about once a second, but at least six whole seconds lie between
            // starts: after one at 100 the next can come at 106. A try that starts nothing leaves
            // lastSendTime_ alone, so the next try is not held back.
            if (now - lastSendTime_ > LOG_SEND_INTERVAL && SendLogs()) lastSendTime_ = now;
        }
    }
    if (s.hbInterval > 0) {
        heartbeatTimer_ += dt;
        if (heartbeatTimer_ >= static_cast<float>(s.hbInterval)) {
            heartbeatTimer_ = 0;
            // No callback: the answer to a heartbeat is ignored.
            RequestAPI("Report.Alive", json::JObject{{"sessionId", s.sessionId}}, nullptr);
        }
    }
    sessionSaveTimer_ += dt;
    // The timer starts at 100, so the first frame after Init saves at once. The interval must stay
    // well below SESSION_INTERVAL, or a short restart would look like the end of a session.
    if (sessionSaveTimer_ >= kSessionSaveSeconds) {
        sessionSaveTimer_ = 0;
        if (!s.sessionId.empty()) SaveSession(now);
    }
}

}  // namespace kitbase::vango
