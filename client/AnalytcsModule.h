#pragma once
// AnalytcsModule: reports statistics events to the native side and starts the game-service
// platform client with the app's identity.

#include <optional>
#include <string>

#include "client/BaseModule.h"
#include "json/JObject.h"
#include "framework/online/vango/VangoConfig.h"

namespace gameclient {

class AnalytcsModule : public BaseModule {
  public:
    // The app identity for the platform client, read from the client when asked for.
    class VangoConfig : public kitbase::vango::VangoConfig {
      public:
        std::string AppID() const override;
        std::string UDID() const override;
        std::string PkgType() const override;
        std::string PkgVersion() const override;  // "<VersionCode>.<patch version code>"
        kitbase::json::JObject DeviceInfo() const override;
    };

    // Text and number parameters pass as they are; every other value becomes its text
    // ("True"/"False" for bools, "" for null). `label` is not used.
    void Event(const std::string& id, const std::optional<std::string>& label,
               const std::optional<kitbase::json::JObject>& parameters,
               const std::string& platform);
    void SetAccount(const std::string& id, const std::string& name);
    void SetValid();

    void Init(std::function<void()> onDone) override;
    void Ready() override {}
    void Destroy() override {}
    void OnStart() {}
    void OnEnd() {}

    // The hot update's patch version code; 0 until the hot update is built.
    static int PatchVersionCode();
};

}  // namespace gameclient
