#pragma once
// TNPassLogin: the client of the maker's account service: user-name login, registration,
// visitor login, real-name (ID card) binding, the user-centre page and the reset-password and
// licence pages. Requests are form posts to the account address of TNPassSettings; replies are
// {"code", "msg", "data"} with code 0 for success. Every failure ends in a tip and a none result
// (false for BindCard); nothing is retried.
//
// Addresses are https (a loopback http address is accepted for local test peers) and are never
// built in: without the account address every call answers its failure form at once. The
// password is kept in the installed engine::SecretStore, never in the preferences; without a
// store it is not kept. The log never holds a password, token, ID number, reply body or the
// user-centre address.

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "client/TNPassScreens.h"
#include "json/JObject.h"

namespace gameclient {

struct TNPassSettings {
    std::string apiBase;           // the account service's origin
    std::string userCenterUrl;     // the user-centre site's origin
    std::string resetPasswordUrl;  // the reset-password site's origin
    std::string caFile;            // PEM trust anchors for these hosts instead of the system's
};

class TNPassLogin {
  public:
    static constexpr std::string_view TNPASS_NAME = "tarn";
    static constexpr std::string_view TNPASS_VERSION = "1000000";
    static constexpr std::string_view TNPASS_USERNAME = "TNPass_Username";
    static constexpr std::string_view TNPASS_PASSWORD = "TNPass_Password";
    static constexpr std::string_view TNPASS_USERAGREE = "TNPass_UserAgree";
    static constexpr std::string_view TNPASS_APPID = "TNPass_AppID";
    static constexpr std::string_view LoginTip =
        "本游戏适合年满6周岁以上的用户使用，请合理控制游戏时间";

    static constexpr std::string_view LOGIN_PATH = "/ucenter/user/login_with_username";
    static constexpr std::string_view REGISTER_PATH = "/ucenter/user/register_with_username";
    static constexpr std::string_view VISITOR_PATH = "/ucenter/user/login_with_visitor";
    static constexpr std::string_view BIND_CARD_PATH = "/ucenter/user/bind_card";
    static constexpr std::string_view TERMS_PATH = "/ucenter/user/license.html";
    static constexpr std::string_view PRIVACY_PATH = "/ucenter/user/privacy.html";
    static constexpr std::string_view RESET_PASSWORD_PATH = "/ucenter/user/reset_password.html";
    static constexpr std::string_view USER_CENTER_PATH = "/user/my.html";

    // Takes the addresses; one that is neither https nor loopback http is dropped and logged
    // (its feature is then off). False when any was dropped.
    static bool SetSettings(TNPassSettings settings);
    static const TNPassSettings& Settings();
    static bool HasService() { return !Settings().apiBase.empty(); }
    static bool HasUserCenter() { return !Settings().userCenterUrl.empty(); }
    static bool HasFindPassword() { return !Settings().resetPasswordUrl.empty(); }

    static inline std::string AppID;
    static inline std::string OpenID;
    static inline std::string Token;
    static inline bool isBindCard = false;

    static void SetAppID(const std::string& appId) { AppID = appId; }

    // With a stored user name and password, Login with them; else cb(none) at once.
    static void AutoLogin(LoginCallback cb);
    static void Login(const std::string& username, const std::string& password, LoginCallback cb);
    static void Register(const std::string& username, const std::string& password,
                         LoginCallback cb);
    static void QuickLogin(LoginCallback cb);  // visitor login
    // The reply of a login, registration or visitor login: the login result, or none after a
    // tip. Success stores the reply's user name and password and takes its ids.
    static LoginResult RequestCallback(const std::optional<std::string>& error,
                                       const std::string& reply);
    static void BindCard(const std::string& cardName, const std::string& cardID,
                         std::function<void(bool)> cb);

    // The user-centre page with the account's data in its query: a QR code in TV mode, else
    // the browser. Nothing without a user-centre address.
    static void OpenUserCenter();
    static std::string UserCenterAddress();  // empty without a user-centre address
    static std::string FindPassword();       // the reset-password page, or empty
    static std::string UserAgreement();      // the licence page, or empty
    static std::string PrivacyPolicy();      // the privacy page, or empty

    // {"type": "tarn", "appid", "openid", "token"}
    static kitbase::json::JObject LoginResultObject();

    static std::string Username();
    static void SetUsername(const std::string& value);
    static std::string Password();  // from the secret store; empty when none is kept
    static void SetPassword(const std::string& value);
    static bool UserAgree();
    static void SetUserAgree(bool value);

    static void Reset();  // ids, app id, bound flag and addresses cleared

  private:
    static void Post(std::string_view operation, std::string_view path,
                     const std::vector<std::pair<std::string, std::string>>& form,
                     const std::string& username, LoginCallback cb);
};

}  // namespace gameclient
