/*
 * Reduces event parameters to text and numbers for the native side, and gives the platform client
 * an identity object that looks its values up in the running client. Init starts VangoLink with
 * that object and sets the device id as the account before it lets the next module start. With no
 * client, Event drops the event and the identity getters answer empty values.
 */
#include "client/AnalytcsModule.h"

#include "client/Client.h"
#include "client/NativeModule.h"
#include "client/VangoLink.h"

namespace gameclient {

using kitbase::json::JObject;
using kitbase::json::JToken;

std::string AnalytcsModule::VangoConfig::AppID() const {
    Client* client = Client::Ins();
    return client ? client->Config->VangoAppID : std::string();
}

std::string AnalytcsModule::VangoConfig::UDID() const {
    Client* client = Client::Ins();
    return client ? client->Native->GetDeviceID() : std::string();
}

std::string AnalytcsModule::VangoConfig::PkgType() const {
    Client* client = Client::Ins();
    return client ? client->Native->GetPkgType() : std::string();
}

// A VersionCode of 12 gives "12.0" with the present patch code, and no client gives "0.0".
std::string AnalytcsModule::VangoConfig::PkgVersion() const {
    Client* client = Client::Ins();
    const int code = client ? client->Config->VersionCode : 0;
    return std::to_string(code) + "." + std::to_string(PatchVersionCode());
}

JObject AnalytcsModule::VangoConfig::DeviceInfo() const {
    Client* client = Client::Ins();
    return client ? client->Native->GetDeviceInfo() : JObject();
}

int AnalytcsModule::PatchVersionCode() {
    return 0;
}

void AnalytcsModule::Event(const std::string& id, const std::optional<std::string>& label,
                           const std::optional<JObject>& parameters, const std::string& platform) {
    (void)label;
    // Stays none when the caller gave no parameters, while an empty object is passed on as an
    // empty object.
    std::optional<JObject> copy;
    if (parameters) {
        copy.emplace();
        for (const JToken& m : *parameters) {
            if (m.IsString() || m.IsNumber()) {
                (*copy)[m.Name()] = m;
            } else if (m.IsNull() || m.IsNone()) {
                (*copy)[m.Name()] = std::string();
            } else {
                (*copy)[m.Name()] = m.ToString();
            }
        }
    }
    if (Client* client = Client::Ins()) client->Native->ReportEvent(platform, id, copy);
}

void AnalytcsModule::SetAccount(const std::string& id, const std::string& name) {
    VangoLink::SetAccount(id, name);
}

void AnalytcsModule::SetValid() {
    VangoLink::SetValid();
}

void AnalytcsModule::Init(std::function<void()> onDone) {
    NativeModule& native = *Client::Ins()->Native;
    // The empty handler ignores the answer, and the steps below go ahead without waiting for it.
    // Native is already set here because AddModules fills every module field before the first Init
    // runs.
    native.RequestTracking([](const NativeAnswer&) {});
    VangoLink::Init(std::make_shared<VangoConfig>());
    SetAccount(native.GetDeviceID(), "none");
    onDone();
}

}  // namespace gameclient
