#pragma once
// The client's door to the game-service platform client (kitbase::vango::VangoCenter). The
// platform client has one configuration-ready slot and outlives every client (a restart makes a
// new client and configuration); this door turns that slot into handle-based subscriptions, so a
// destroyed configuration leaves it and is never called back.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "json/JObject.h"
#include "framework/online/vango/VangoConfig.h"

namespace gameclient {

class VangoLink {
  public:
    using ConfigListener = std::function<void(const kitbase::json::JObject&)>;

    static void Init(std::shared_ptr<kitbase::vango::VangoConfig> config);  // VangoCenter::Init
    static void SetAccount(const std::string& uid, const std::string& name);
    static void SetValid();
    // VangoCenter::OnConfigInited: called with the platform's remote configuration object.
    static int SubscribeConfigInited(ConfigListener listener);  // returns the handle
    static void UnsubscribeConfigInited(int handle);
    // The platform's addresses; none while the platform has no address.
    static std::optional<std::string> CheckUpdateURL();
    static std::optional<std::string> FeedBackURL();

    // --- read-outs ---
    static std::shared_ptr<kitbase::vango::VangoConfig> AppConfig();  // what Init was given
    static std::string CurUid();                                      // empty before SetAccount
    static size_t ConfigListenerCount();
    // Resets the platform client (settings included) and forgets every subscription (tests).
    static void Reset();
};

}  // namespace gameclient
