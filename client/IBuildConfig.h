#pragma once
// A configuration that is filled from a packaged build file.

namespace kitbase::json {
class JObject;
}

namespace gameclient {

class IBuildConfig {
  public:
    virtual void Set(const kitbase::json::JObject& data) = 0;

  protected:
    ~IBuildConfig() = default;
};

}  // namespace gameclient
