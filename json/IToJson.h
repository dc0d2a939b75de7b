#pragma once
// Records that can present themselves as a JSON object (RPC messages, configuration, ...).

namespace kitbase::json {

class JObject;

class IToJson {
  public:
    virtual JObject ToJson() const = 0;

  protected:
    ~IToJson() = default;
};

}  // namespace kitbase::json
