#pragma once
// The app's identity on the game-service platform, handed to VangoCenter::Init. The analytics
// module implements it from the client configuration and the native side.

#include <string>

#include "json/JObject.h"

namespace kitbase::vango {

class VangoConfig {
  public:
    virtual ~VangoConfig() = default;
    virtual std::string AppID() const = 0;
    virtual std::string UDID() const = 0;  // device id
    virtual std::string PkgType() const = 0;
    virtual std::string PkgVersion() const = 0;
    virtual json::JObject DeviceInfo() const = 0;
};

}  // namespace kitbase::vango
