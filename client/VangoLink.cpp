#include "client/VangoLink.h"

#include "engine/core/Log.h"

namespace gameclient {
namespace {

struct LinkState {
    std::shared_ptr<IVangoConfig> appConfig;
    std::string curUid;
    Signal<const kitbase::json::JObject&> configInited;
};

LinkState& State() {
    static LinkState state;
    return state;
}

}  // namespace

void VangoLink::Init(std::shared_ptr<IVangoConfig> config) {
    State().appConfig = std::move(config);
    engine::Log::Verbose("[VangoLink] platform client not available; configuration kept");
}

void VangoLink::SetAccount(const std::string& uid, const std::string& name) {
    (void)name;
    State().curUid = uid;
}

void VangoLink::SetValid() {}

int VangoLink::SubscribeConfigInited(ConfigListener listener) {
    return State().configInited.Add(std::move(listener));
}

void VangoLink::UnsubscribeConfigInited(int handle) {
    State().configInited.Remove(handle);
}

std::optional<std::string> VangoLink::CheckUpdateURL() {
    return std::nullopt;
}

std::optional<std::string> VangoLink::FeedBackURL() {
    return std::nullopt;
}

std::shared_ptr<IVangoConfig> VangoLink::AppConfig() {
    return State().appConfig;
}

const std::string& VangoLink::CurUid() {
    return State().curUid;
}

size_t VangoLink::ConfigListenerCount() {
    return State().configInited.Count();
}

void VangoLink::RaiseConfigInited(const kitbase::json::JObject& config) {
    State().configInited.Raise("[VangoLink] OnConfigInited", config);
}

void VangoLink::Reset() {
    State().appConfig.reset();
    State().curUid.clear();
    State().configInited.Clear();
}

}  // namespace gameclient
