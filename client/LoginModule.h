#pragma once
// LoginModule: logs the player in through the native channel or, when the configuration's
// UseTarn is on or an account name is stored, through the maker's account service
// (TNPassLogin) with its panel. With the account service, Init waits for the automatic login;
// an account without real-name binding then gets the binding page over the home screen.

#include <functional>
#include <memory>
#include <optional>

#include "client/BaseModule.h"
#include "client/TNPassScreens.h"
#include "json/JObject.h"

namespace gameclient {

// The account panel's pages.
enum class TNPassUIType {
    UserAgreement = 0,
    Login = 1,
    Register = 2,
    FindPassword = 3,
    BindCard = 4,
    About = 5
};

class LoginModule : public BaseModule {
  public:
    void Init(std::function<void()> onDone) override;
    void Ready() override {}
    void Destroy() override {}

    // With the account service the panel's Login page, whose result goes to cb; else the
    // native login, whose answer goes to cb.
    void Login(bool isAuto, LoginCallback cb);
    void Logout();
    void DoLogout() {}
    void OpenUserCenter();

    // The native init answer's "LoginData", then the account service's login result.
    std::optional<kitbase::json::JObject> LoginData;

  private:
    void AskToBind();  // the BindCard page, once the home screen shows

    int bindHandle_ = 0;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);  // late replies check it
};

}  // namespace gameclient
