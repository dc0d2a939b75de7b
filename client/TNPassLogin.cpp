/*
 * Carries out account logins by posting forms and turning the JSON replies into stored credentials
 * and session ids. Login, Register and QuickLogin go through Post, whose completion hands the
 * reply to RequestCallback; that updates the stored name and password and the static ids before
 * the caller's callback runs. BindCard sends its own request, because its reply carries no login,
 * and relies on the Token of an earlier one. The addresses and the CA file sit in one shared
 * settings object, so SetSettings and SetAppID belong before the first request.
 */
#include "client/TNPassLogin.h"

#include <cstdio>
#include <exception>
#include <utility>

#include "client/Client.h"
#include "client/ClientConfig.h"
#include "client/NativeModule.h"
#include "engine/core/Log.h"
#include "engine/net/OpenUrl.h"
#include "engine/storage/Prefs.h"
#include "engine/storage/SecretStore.h"
#include "framework/localization/LocalizedUtil.h"
#include "framework/online/http/HttpManager.h"
#include "framework/security/PlayerPrefsAES.h"

namespace gameclient {

using kitbase::json::JObject;
using kitbase::security::PlayerPrefsAES;

namespace {

// The one settings object behind SetSettings, Settings and Reset. It is built on first use, so it
// does not depend on the order in which other statics are initialised.
TNPassSettings& Current() {
    static TNPassSettings settings;
    return settings;
}

// Each prefix ends in ':' or '/', so the host name has to end there: a longer name that merely
// begins with "localhost" does not match.
bool Loopback(std::string_view url) {
    for (std::string_view host : {"http://127.0.0.1:", "http://127.0.0.1/", "http://localhost:",
                                  "http://localhost/", "http://[::1]:", "http://[::1]/"})
        if (url.starts_with(host)) return true;
    return false;
}

// The origin without trailing slashes, or empty (logged by name, never by value) when it is
// neither https nor loopback http.
std::string Checked(std::string url, std::string_view name, bool& ok) {
    while (url.ends_with('/')) url.pop_back();
    // Empty means the feature is not configured. That is no error, so ok stays as it was.
    if (url.empty()) return url;
    if (url.starts_with("https://") && url.size() > 8) return url;
    // The slash goes back on for the test only, so that a loopback host without port or path
    // matches the entries ending in '/'. The returned origin stays without it.
    if (Loopback(url + "/")) return url;
    engine::Log::Error("[TNPass] the " + std::string(name) +
                       " must be an https address; it is not used");
    // The flag is only ever lowered here, so one variable collects the outcome of all three checks
    // in SetSettings.
    ok = false;
    return {};
}

// Works byte by byte and keeps only letters, digits and "-_.~". A space becomes %20, '{' becomes
// %7B, and a UTF-8 character of three bytes becomes three such groups.
std::string PercentEncode(std::string_view text) {
    std::string out;
    // The bytes must be unsigned: a negative char would be widened to an int with its high bits
    // set and print more than two hex digits.
    for (unsigned char c : text) {
        const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                           (c >= '0' && c <= '9') || c == '-' || c == '_' || c == '.' || c == '~';
        if (plain) {
            out += static_cast<char>(c);
        } else {
            // Room for '%', two hex digits and the terminating zero.
            char buf[4];
            std::snprintf(buf, sizeof buf, "%%%02X", c);
            out += buf;
        }
    }
    return out;
}

// Null while there is no client or the client has no configuration, so callers test the result
// before use.
ClientConfig* Config() {
    Client* client = Client::Ins();
    return client ? client->Config.get() : nullptr;
}

bool Verbose() {
    ClientConfig* config = Config();
    return config && config->Log;
}

// Empty without a client or its native module. The requests still carry the device field then,
// with an empty value.
std::string DeviceID() {
    Client* client = Client::Ins();
    return client && client->Native ? client->Native->GetDeviceID() : std::string();
}

std::string T(std::string_view key) {
    return kitbase::localization::LocalizedUtil::T(key);
}

// With the configuration's Log on: the operation, app id, device id, version and user name.
void LogRequest(std::string_view operation, const std::string& username) {
    if (!Verbose()) return;
    std::string line = "[TNPass] " + std::string(operation) + " appid=" + TNPassLogin::AppID +
                       " device=" + DeviceID() +
                       " version=" + std::string(TNPassLogin::TNPASS_VERSION);
    if (!username.empty()) line += " username=" + username;
    engine::Log::Info(line);
}

// Built anew for each request, so a changed caFile takes effect from the next request on.
engine::HttpOptions Options() {
    engine::HttpOptions options;
    options.caFile = Current().caFile;
    return options;
}

// Turns a parse error into none. The callers replace none by an empty object, which has no code
// and so is handled like a refusal.
std::optional<JObject> ParseReply(const std::string& text) {
    try {
        return JObject::Parse(text);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

}  // namespace

// Each address is moved out, checked and put back. A rejected one comes back empty, which turns
// its Has... test false, while the other addresses still take effect.
bool TNPassLogin::SetSettings(TNPassSettings settings) {
    bool ok = true;
    settings.apiBase = Checked(std::move(settings.apiBase), "account address", ok);
    settings.userCenterUrl = Checked(std::move(settings.userCenterUrl), "user-centre address", ok);
    settings.resetPasswordUrl =
        Checked(std::move(settings.resetPasswordUrl), "reset-password address", ok);
    // Replaces the whole object, with no merging: a field the caller left empty clears the value
    // set before.
    Current() = std::move(settings);
    return ok;
}

const TNPassSettings& TNPassLogin::Settings() {
    return Current();
}

// The stored user name, password and agreement stay, so AutoLogin can work again once the settings
// and the app id are set anew.
void TNPassLogin::Reset() {
    Current() = TNPassSettings{};
    AppID.clear();
    OpenID.clear();
    Token.clear();
    isBindCard = false;
}

JObject TNPassLogin::LoginResultObject() {
    return JObject{
        {"type", std::string(TNPASS_NAME)}, {"appid", AppID}, {"openid", OpenID}, {"token", Token}};
}

// --- requests ---

void TNPassLogin::Post(std::string_view operation, std::string_view path,
                       const std::vector<std::pair<std::string, std::string>>& form,
                       const std::string& username, LoginCallback cb) {
    // Logged ahead of the address check, so an attempt without an address shows up as well.
    LogRequest(operation, username);
    if (!HasService()) {
        engine::Log::Warning("[TNPass] " + std::string(operation) + ": no account address is set");
        // Runs before Post returns, so callers must be ready for their callback while still inside
        // the call.
        if (cb) cb(std::nullopt);
        return;
    }
    // Checked strips trailing slashes and each path constant starts with one, so plain joining
    // gives exactly one slash between them.
    kitbase::http::HttpManager::Post(
        Current().apiBase + std::string(path), form,
        [cb = std::move(cb)](const std::optional<std::string>& error,
                             const engine::HttpRequest& www) {
            // The reply text is read only when there is no error. RequestCallback comes first, so
            // the callback already sees the new OpenID, Token and stored name.
            LoginResult result = RequestCallback(error, error ? std::string() : www.Text());
            if (cb) cb(result);
        },
        nullptr, kitbase::http::HttpManager::DEFAUT_TIMEOUT, Options());
}

// The password is looked up only when a name is stored, because Password can also move an old
// entry into the secret store.
void TNPassLogin::AutoLogin(LoginCallback cb) {
    const std::string username = Username();
    const std::string password = username.empty() ? std::string() : Password();
    if (username.empty() || password.empty()) {
        if (cb) cb(std::nullopt);
        return;
    }
    Login(username, password, std::move(cb));
}

// Shows no busy indicator itself, unlike Register and QuickLogin, and so neither does AutoLogin.
void TNPassLogin::Login(const std::string& username, const std::string& password,
                        LoginCallback cb) {
    Post("Login", LOGIN_PATH,
         {{"username", username},
          {"pwd", password},
          {"appid", AppID},
          {"device", DeviceID()},
          {"version", std::string(TNPASS_VERSION)}},
         username, std::move(cb));
}

void TNPassLogin::Register(const std::string& username, const std::string& password,
                           LoginCallback cb) {
    TNPassScreens::ShowWait();
    Post("Register", REGISTER_PATH,
         {{"username", username},
          {"pwd", password},
          {"appid", AppID},
          {"device", DeviceID()},
          {"version", std::string(TNPASS_VERSION)}},
         username, std::move(cb));
}

// Only the app, device and version identify a visitor. If the reply brings a user name and
// password, RequestCallback stores them and a later AutoLogin can use them.
void TNPassLogin::QuickLogin(LoginCallback cb) {
    TNPassScreens::ShowWait();
    Post("QuickLogin", VISITOR_PATH,
         {{"appid", AppID}, {"device", DeviceID()}, {"version", std::string(TNPASS_VERSION)}}, {},
         std::move(cb));
}

LoginResult TNPassLogin::RequestCallback(const std::optional<std::string>& error,
                                         const std::string& reply) {
    if (error) {
        engine::Log::Warning("[TNPass] request failed: " + *error);
        TNPassScreens::Tip(T("GAMECLIENT_TNPASSLOGIN_REQUESTCALLBACK_1"));
        return std::nullopt;
    }
    const JObject data = ParseReply(reply).value_or(JObject{});
    // Only an explicit 0 counts as success. An unreadable reply or one without a code gives -1 and
    // takes the refusal branch.
    const int code = data["code"].OptInt(-1);
    if (code != 0) {
        // Only the code is logged; the service's message goes to the player's tip.
        engine::Log::Warning("[TNPass] the service refused: code " + std::to_string(code));
        const std::string msg = data["msg"].OptString("");
        TNPassScreens::Tip(msg.empty() ? T("GAMECLIENT_TNPASSLOGIN_REQUESTCALLBACK") : msg);
        return std::nullopt;
    }
    const JObject account = data["data"].OptObject();
    // A name or password absent from the reply leaves the stored one untouched.
    if (auto name = account["username"].GetString()) SetUsername(*name);
    if (auto password = account["password"].GetString()) SetPassword(*password);
    // Absent ids are overwritten with empty values, so nothing of a previous account's session is
    // mixed into the new one.
    OpenID = account["open_id"].OptString("");
    Token = account["token"].OptString("");
    isBindCard = account["id_card"].OptBool(false);
    return LoginResultObject();
}

void TNPassLogin::BindCard(const std::string& cardName, const std::string& cardID,
                           std::function<void(bool)> cb) {
    LogRequest("BindCard", {});
    if (!HasService()) {
        engine::Log::Warning("[TNPass] BindCard: no account address is set");
        // Cleared even though nothing is sent, so the flag agrees with the false given to the
        // callback.
        isBindCard = false;
        if (cb) cb(false);
        return;
    }
    // Placed after the address check: the completion below hides the indicator, and without a
    // request it would not run.
    TNPassScreens::ShowWait();
    kitbase::http::HttpManager::Post(
        Current().apiBase + std::string(BIND_CARD_PATH),
        {{"cardname", cardName}, {"cardid", cardID}, {"token", Token}},
        [cb = std::move(cb)](const std::optional<std::string>& error,
                             const engine::HttpRequest& www) {
            TNPassScreens::HideWait();
            // Starts from false, so the error branch reports an unbound account without setting
            // the flag itself.
            isBindCard = false;
            if (error) {
                engine::Log::Warning("[TNPass] BindCard failed: " + *error);
                TNPassScreens::Tip(*error);
            } else {
                const JObject data = ParseReply(www.Text()).value_or(JObject{});
                isBindCard = data["code"].OptInt(-1) == 0;
                if (!isBindCard) {
                    const std::string msg = data["msg"].OptString("");
                    TNPassScreens::Tip(msg.empty() ? std::string("实名认证失败") : msg);
                }
            }
            if (cb) cb(isBindCard);
        },
        nullptr, kitbase::http::HttpManager::DEFAUT_TIMEOUT, Options());
}

// --- pages ---

std::string TNPassLogin::UserCenterAddress() {
    if (!HasUserCenter()) return {};
    // The whole account record travels as one JSON text in a single query value, so its quotes,
    // braces and commas must be percent-encoded. It contains the token, which is why callers must
    // not log the result.
    const JObject data{{"appid", AppID}, {"device", DeviceID()},   {"openid", OpenID},
                       {"token", Token}, {"username", Username()}, {"redirect", 0}};
    return Current().userCenterUrl + std::string(USER_CENTER_PATH) +
           "?data=" + PercentEncode(data.ToString());
}

void TNPassLogin::OpenUserCenter() {
    const std::string url = UserCenterAddress();
    if (url.empty()) {
        engine::Log::Warning("[TNPass] no user-centre address is set");
        return;
    }
    ClientConfig* config = Config();
    // Without a client or configuration the page opens in the browser, as it does with TV mode
    // off.
    if (config && config->TVMode)
        TNPassScreens::ShowQRCode(url);
    else
        engine::OpenUrl::Open(url);
}

std::string TNPassLogin::FindPassword() {
    return HasFindPassword() ? Current().resetPasswordUrl + std::string(RESET_PASSWORD_PATH)
                             : std::string();
}

std::string TNPassLogin::UserAgreement() {
    return HasService() ? Current().apiBase + std::string(TERMS_PATH) : std::string();
}

std::string TNPassLogin::PrivacyPolicy() {
    return HasService() ? Current().apiBase + std::string(PRIVACY_PATH) : std::string();
}

// --- stored values ---

std::string TNPassLogin::Username() {
    return PlayerPrefsAES::GetStringOrDefault(TNPASS_USERNAME);
}

void TNPassLogin::SetUsername(const std::string& value) {
    PlayerPrefsAES::SetString(TNPASS_USERNAME, value);
    engine::Prefs::Save();
}

std::string TNPassLogin::Password() {
    engine::SecretStore* store = engine::SecretStore::Current();
    // A password an older build left in the preferences moves to the secret store once and
    // leaves the preferences either way.
    const std::string legacyKey = PlayerPrefsAES::StoreKey(TNPASS_PASSWORD);
    // HasKey and DeleteKey work on the raw preferences, so they need the key from StoreKey, not
    // the plain name given to PlayerPrefsAES.
    if (engine::Prefs::HasKey(legacyKey)) {
        // Must be read before the key is deleted below.
        const std::string legacy = PlayerPrefsAES::GetStringOrDefault(TNPASS_PASSWORD);
        engine::Prefs::DeleteKey(legacyKey);
        engine::Prefs::Save();
        // A password already in the secret store wins over the old one.
        if (store && !legacy.empty() && !store->Lookup(TNPASS_PASSWORD))
            store->Store(TNPASS_PASSWORD, legacy);
    }
    if (!store) return {};
    // A missing entry reads as empty, which AutoLogin takes as having no password.
    return store->Lookup(TNPASS_PASSWORD).value_or(std::string());
}

void TNPassLogin::SetPassword(const std::string& value) {
    engine::SecretStore* store = engine::SecretStore::Current();
    if (!store) {
        engine::Log::Info("[TNPass] no secret store: the password is not kept");
        return;
    }
    // An empty value removes the entry, so no empty password is ever stored from here.
    if (value.empty()) {
        store->Remove(TNPASS_PASSWORD);
    } else if (!store->Store(TNPASS_PASSWORD, value)) {
        // A failed store only costs the next automatic login; the current one goes on.
        engine::Log::Warning("[TNPass] the password could not be kept");
    }
}

bool TNPassLogin::UserAgree() {
    return PlayerPrefsAES::GetBoolOrDefault(TNPASS_USERAGREE, false);
}

void TNPassLogin::SetUserAgree(bool value) {
    PlayerPrefsAES::SetBool(TNPASS_USERAGREE, value);
    engine::Prefs::Save();
}

}  // namespace gameclient
