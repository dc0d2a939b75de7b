#pragma once
// The client's door to the game-service platform client (VangoCenter), which is not built yet.
// Until it is, this stand-in keeps what the platform client would be given (its configuration
// and account) and the subscribers of its configuration-ready event, and it offers no web
// addresses. When the platform client lands, these functions forward to it.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "client/Signal.h"
#include "framework/json/JObject.h"

namespace gameclient {

// The app identity the platform client is started with; each value is read when asked for.
class IVangoConfig {
  public:
    virtual ~IVangoConfig() = default;
    virtual std::string AppID() const = 0;
    virtual std::string UDID() const = 0;
    virtual std::string PkgType() const = 0;
    virtual std::string PkgVersion() const = 0;
    virtual kitbase::json::JObject DeviceInfo() const = 0;
};

class VangoLink {
  public:
    using ConfigListener = std::function<void(const kitbase::json::JObject&)>;

    static void Init(std::shared_ptr<IVangoConfig> config);  // VangoCenter.Init
    static void SetAccount(const std::string& uid, const std::string& name);
    static void SetValid();
    // VangoCenter.OnConfigInited: called with the platform's remote configuration object.
    static int SubscribeConfigInited(ConfigListener listener);  // returns the handle
    static void UnsubscribeConfigInited(int handle);
    static std::optional<std::string> CheckUpdateURL();  // none: not available yet
    static std::optional<std::string> FeedBackURL();

    // --- stand-in state, for tests and until the platform client lands ---
    static std::shared_ptr<IVangoConfig> AppConfig();  // what Init was given
    static const std::string& CurUid();
    static size_t ConfigListenerCount();
    static void RaiseConfigInited(const kitbase::json::JObject& config);
    static void Reset();
};

}  // namespace gameclient
