/*
 * Forwards account and address calls to VangoCenter and spreads its single configuration callback
 * over many listeners through one static signal. A subscription claims the platform's slot before
 * it adds the listener, and the handle it returns is what later removes that listener. Reset drops
 * the listeners first, then the platform's state.
 */
#include "client/VangoLink.h"

#include "client/Signal.h"
#include "framework/online/vango/VangoCenter.h"

namespace gameclient {

using kitbase::vango::VangoCenter;

namespace {

Signal<const kitbase::json::JObject&>& ConfigInited() {
    static Signal<const kitbase::json::JObject&> signal;
    return signal;
}

// The platform's slot may have been cleared (its reset) or taken; it is claimed again on every
// subscription so the configuration always arrives here.
void ClaimSlot() {
    // The lambda captures nothing and looks the signal up when called, so it stays valid whichever
    // listeners come and go.
    VangoCenter::OnConfigInited = [](const kitbase::json::JObject& config) {
        ConfigInited().Raise("[VangoLink] OnConfigInited", config);
    };
}

std::optional<std::string> Address(std::string url) {
    if (url.empty()) return std::nullopt;
    return url;
}

}  // namespace

void VangoLink::Init(std::shared_ptr<kitbase::vango::VangoConfig> config) {
    // The slot is claimed before the platform starts, so its configuration reaches listeners that
    // subscribed earlier; with none, the slot is left as it is.
    if (!ConfigInited().Empty()) ClaimSlot();
    VangoCenter::Init(std::move(config));
}

void VangoLink::SetAccount(const std::string& uid, const std::string& name) {
    VangoCenter::SetAccount(uid, name);
}

void VangoLink::SetValid() {
    VangoCenter::SetValid();
}

int VangoLink::SubscribeConfigInited(ConfigListener listener) {
    ClaimSlot();
    return ConfigInited().Add(std::move(listener));
}

void VangoLink::UnsubscribeConfigInited(int handle) {
    ConfigInited().Remove(handle);
}

std::optional<std::string> VangoLink::CheckUpdateURL() {
    return Address(VangoCenter::CheckUpdateURL());
}

std::optional<std::string> VangoLink::FeedBackURL() {
    return Address(VangoCenter::FeedBackURL());
}

std::shared_ptr<kitbase::vango::VangoConfig> VangoLink::AppConfig() {
    return VangoCenter::AppConfig;
}

std::string VangoLink::CurUid() {
    return VangoCenter::CurUid.value_or(std::string());
}

size_t VangoLink::ConfigListenerCount() {
    return ConfigInited().Count();
}

void VangoLink::Reset() {
    ConfigInited().Clear();
    VangoCenter::ResetState();
}

}  // namespace gameclient
