#pragma once
// VangoCenter: the client of the game-service platform. It keeps a usage log of sessions,
// logins and session ends in files under "<data folder>/vango/", uploads it in batches of 50,
// sends a heartbeat, takes the platform's remote configuration from the upload answers and
// builds the platform's addresses. All platform calls go through RequestAPI (VangoApi.h for the
// wire format and the answers). Static state and a component on the kept node "VangoCenter"
// that drives uploads, heartbeats and session saves every frame. Main thread only.
//
// Start-up: the client layer calls SetSettings (VangoSettings.h), then the analytics module
// calls Init with the app's identity and SetAccount. Without settings nothing is sent.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "json/JObject.h"
#include "framework/online/vango/VangoApi.h"
#include "framework/online/vango/VangoConfig.h"
#include "framework/online/vango/VangoSettings.h"

namespace kitbase::vango {

class VangoCenter : public engine::Behaviour {
  public:
    static constexpr int SESSION_INTERVAL = 30;  // seconds without a session save that end it
    static constexpr int LOG_BATCH_LIMIT = 50;
    static constexpr int LOG_SEND_INTERVAL = 5;  // seconds between upload starts

    // --- State others read ---
    inline static std::shared_ptr<VangoConfig> AppConfig;  // set by Init
    inline static std::optional<std::string> CurUid;       // the current account id
    inline static json::JObject Config;                    // the platform's remote configuration
    // Called with Config after Init and after each upload answer that carries a result (one
    // listener: assigning replaces it; a throwing listener is logged).
    inline static std::function<void(const json::JObject&)> OnConfigInited;

    // --- Settings (filled by the client layer at start-up) ---
    static void SetSettings(VangoSettings settings);
    static const VangoSettings& Settings();

    // --- Operations ---
    static void RequestAPI(std::string_view action, const json::JObject& params,
                           ApiCallback callback);
    // Reads the stored values the first time, continues or starts the session, makes sure the
    // component exists and calls OnConfigInited. Runs again with AppConfig on resume.
    static void Init(std::shared_ptr<VangoConfig> config);
    static void SetAccount(const std::string& uid, const std::string& name);
    static void SetValid() {}
    // "Feedback.RedPoint" for the current account (uid is not sent); false on any failure.
    static void CheckFeedbackRedPoint(const std::string& uid, std::function<void(bool)> callback);
    static std::string FeedBackURL();     // empty without feedbackHost
    static std::string CheckUpdateURL();  // empty without apiBase
    // Starts an upload of the lowest event file; false when none was started.
    static bool SendLogs();

    // --- Read-outs ---
    static const std::string& SessionId();
    static int64_t SessionStart();
    static int HbInterval();
    static bool IsSending();
    // Forgets every static value, settings included, and cancels calls in flight unanswered
    // (tests; the node is the engine's to destroy).
    static void ResetState();

  protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

  private:
    float heartbeatTimer_ = 0;
    float sendCheckTimer_ = 100;
    int64_t lastSendTime_ = 0;
    float sessionSaveTimer_ = 100;
};

}  // namespace kitbase::vango
