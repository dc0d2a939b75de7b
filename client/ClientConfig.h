#pragma once
// ClientConfig: the client's settings. The packaged, DES-enciphered "ClientConfig" gives the
// build values (version, TV mode, log switch, platform app id); every other setting comes from
// three run-time layers, read from the highest that holds a valid value: ThirdConfig (native
// "Config.Update" pushes), ServerConfig (the platform's remote configuration), NativeConfig
// (the native init answer). Layers only grow by merging.

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "client/IBuildConfig.h"
#include "client/Signal.h"
#include "json/IToJson.h"
#include "json/JArray.h"
#include "json/JObject.h"

namespace gameclient {

class ClientConfig : public kitbase::json::IToJson, public IBuildConfig {
  public:
    ClientConfig();
    ~ClientConfig();  // leaves the platform client's configuration event
    ClientConfig(const ClientConfig&) = delete;
    ClientConfig& operator=(const ClientConfig&) = delete;

    // Defaults, then the packaged asset. A missing or undecipherable asset, or one that is not a
    // JSON object, is logged once and leaves every field at its default; the server layer is
    // still listened for.
    static std::unique_ptr<ClientConfig> Load();
    // TV mode for every config loaded from now on, whatever the packaged asset says (the
    // harness's --tv); false leaves the asset's value.
    static void SetTVModeForRun(bool on);
    // Reads the six packaged keys and starts listening for the platform's configuration.
    void Set(const kitbase::json::JObject& data) override;

    // The token of name from the highest layer where it is neither missing nor null.
    kitbase::json::JToken operator[](std::string_view name) const;

    // A config that is not none is merged into its layer and the fields are re-read; OnChange is
    // raised either way.
    void UpdateNativeConfig(const std::optional<kitbase::json::JObject>& config);
    void UpdateServerConfig(const std::optional<kitbase::json::JObject>& config);
    void UpdateThirdConfig(const std::optional<kitbase::json::JObject>& config);
    // Re-reads every layer-backed field, each keeping its value when no layer has a usable one.
    void Update();

    int AddOnChange(std::function<void()> listener);  // returns the handle
    void RemoveOnChange(int handle);

    kitbase::json::JObject ToJson() const override;  // {"TVMode", "Log", "ShowFPS", "VangoAppID"}

    // --- packaged ---
    std::optional<std::string> Version;  // none until Set
    int VersionCode = 0;
    bool TVMode = false;
    bool Log = false;
    bool ShowFPS = false;
    std::string VangoAppID;
    // --- layer-backed ---
    bool SupportIAP = false;
    bool SupportFeedback = true;
    bool SupportUserCenter = true;
    bool SupportCDKey = false;
    bool SupportQRCode = false;
    bool SupportShare = true;
    bool SupportLeaderboard = false;
    bool SupportSNS = false;
    bool SupportMoreGame = false;
    bool SupportScan = false;
    std::optional<std::string> CheckUpdateURL;  // from the platform client
    std::optional<std::string> FeedbackURL;     // from the platform client
    std::string ShareURL;                       // layer "share_url"
    std::string TypeName = "test";
    bool CanAutoLogin = false;
    bool SupportPay = false;
    bool SupportQuit = false;
    bool SupportReview = false;
    bool UseTarn = false;
    std::string TarnAppID;
    bool IsPellmar = false;
    bool IsConnectSNS = false;
    std::optional<kitbase::json::JArray> AdHideTime;
    int RemoveAdsTime = 300;
    int InterIntervalAfterGame = 3;
    int InterPauseCD = 300;
    // --- layers ---
    kitbase::json::JObject NativeConfig;
    kitbase::json::JObject ServerConfig;
    kitbase::json::JObject ThirdConfig;

  private:
    void ListenForServerConfig();
    void Merge(kitbase::json::JObject& layer, const std::optional<kitbase::json::JObject>& config);

    Signal<> onChange_;
    int serverConfigHandle_ = 0;
};

}  // namespace gameclient
