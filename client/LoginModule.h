#pragma once
// LoginModule: account login. For now only the start-up part exists: Init completes at once and
// LoginData keeps what the native init answer carried; the account service, auto-login and the
// native logout event come with the login work.

#include <optional>

#include "client/BaseModule.h"
#include "json/JObject.h"

namespace gameclient {

class LoginModule : public BaseModule {
  public:
    void Init(std::function<void()> onDone) override { onDone(); }
    void Ready() override {}
    void Destroy() override {}

    std::optional<kitbase::json::JObject> LoginData;  // the native init answer's "LoginData"
};

}  // namespace gameclient
