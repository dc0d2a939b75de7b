/*
 * Turns the game's requests into text calls on the native host and brings the answers back. Where
 * an answer comes later, the callback is first stored through Wrap and its id is sent as an
 * argument; the host returns that id to the proxy, which finds the current client and hands the
 * answer to its NativeDelegate. Init creates that delegate, hands over the proxy and then asks the
 * host to start. A missing host or function surfaces as an exception from the request itself.
 */
#include "client/NativeModule.h"

#include <charconv>
#include <stdexcept>
#include <variant>

#include "client/Client.h"
#include "client/Defines.h"
#include "client/LoginModule.h"
#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/native/DeviceId.h"
#include "framework/security/Base64.h"
#include "framework/security/PlayerPrefsAES.h"

namespace gameclient {

using kitbase::json::JArray;
using kitbase::json::JObject;
using kitbase::json::JToken;
using kitbase::json::PlainValue;
using kitbase::security::PlayerPrefsAES;

// The host is asked by number, so the numbers must agree with its own; the names serve lookups on
// this side. std::map sorts by name, so the order of rows has no effect and 48 can stand among the
// twenties.
const std::map<std::string, int> NativeModule::funcIdMap = {
    {"ins", 0},
    {"setCallback", 1},
    {"reportEvent", 2},
    {"getChannelName", 3},
    {"getPkgType", 4},
    {"getDeviceID", 5},
    {"getDeviceInfo", 6},
    {"init", 10},
    {"login", 11},
    {"logout", 12},
    {"order", 13},
    {"restore", 14},
    {"openUserCenter", 15},
    {"quit", 16},
    {"openWebView", 17},
    {"review", 18},
    {"moreGame", 19},
    {"initAds", 20},
    {"updateAdsConfig", 48},
    {"isVideoAdsReady", 21},
    {"showVideoAds", 22},
    {"showInterAds", 23},
    {"showBannerAds", 24},
    {"hideBannerAds", 25},
    {"showNativeAds", 26},
    {"hideNativeAds", 27},
    {"showFloatAds", 28},
    {"hideFloatAds", 29},
    {"showBoxAds", 41},
    {"hideBoxAds", 42},
    {"initLeaderboard", 30},
    {"showLeaderboard", 31},
    {"reportLeaderboard", 32},
    {"share", 33},
    {"vibrator", 34},
    {"connectSNS", 35},
    {"localNotification", 36},
    {"cleanNotification", 37},
    {"updatePrice", 38},
    {"home", 39},
    {"checkSubscription", 40},
    {"cameraScan", 43},
    {"savePhoto", 44},
    {"checkCloudArchive", 45},
    {"uploadCloudArchive", 46},
    {"downloadCloudArchive", 47},
    {"queryAuthInfo", 49},
    {"fetchAppLinkData", 50},
    {"showOppoStore", 51},
    {"removeCloudArchive", 52},
    {"checkGoogleOrder", 53},
    {"clearGoogleAccount", 54},
};

std::optional<std::string> NativeModule::_deviceID;

namespace {

// GetDeviceID takes a native answer equal to this text as no id and keeps the engine's id.
constexpr std::string_view kZeroDeviceId = "00000000-0000-0000-0000-000000000000";

// Throws instead of returning null, so callers use the result unchecked. The shared pointer keeps
// the host alive until the call made on it has returned.
std::shared_ptr<engine::NativeHost> RequireHost() {
    auto host = engine::NativeBridge::Host();
    if (!host) throw std::runtime_error("[Native] no native host is installed");
    return host;
}

std::string Text(bool b) {
    return b ? "true" : "false";
}

// The double the native side reads: a float goes through its shortest text, so 0.1f arrives
// as 0.1 rather than 0.100000001490116.
double AsDouble(const PlainValue& v) {
    // std::to_chars without a precision writes the fewest digits that read back as the same float,
    // which is well under the 32 characters of buf.
    if (const auto* f = std::get_if<float>(&v)) {
        char buf[32];
        auto end = std::to_chars(buf, buf + sizeof buf, *f).ptr;
        double d = 0;
        std::from_chars(buf, end, d);
        return d;
    }
    // A double holds every integer exactly up to 2^53; beyond that, 9007199254740993 goes out as
    // 9007199254740992.
    if (const auto* l = std::get_if<int64_t>(&v)) return static_cast<double>(*l);
    if (const auto* d = std::get_if<double>(&v)) return *d;
    return 0;
}

// The host's map: text, 32-bit ints, bools and arrays keep their kinds, other numbers become
// doubles. Values no number can be built from (objects, nulls) go as their text instead of
// failing on the native side.
JObject ToNativeMap(const std::optional<JObject>& parameters) {
    JObject map;
    if (!parameters) return map;
    for (const JToken& m : *parameters) {
        const std::string& key = m.Name();
        // Arrays are taken out before GetValue, so a null or an object inside an array is not
        // turned into text as it is at the top level.
        if (m.IsArray()) {
            map[key] = m.Copy();
            continue;
        }
        const std::optional<PlainValue> value = m.GetValue();
        if (!value) {
            // A null becomes an empty string and a nested object its text, so {"a": {"b": 1}}
            // sends a string under "a".
            map[key] = m.IsNull() || m.IsNone() ? std::string() : m.ToString();
        } else if (const auto* s = std::get_if<std::string>(&*value)) {
            map[key] = *s;
        } else if (const auto* i = std::get_if<int32_t>(&*value)) {
            map[key] = static_cast<int>(*i);
        } else if (const auto* b = std::get_if<bool>(&*value)) {
            map[key] = *b;
        } else {
            map[key] = AsDouble(*value);
        }
    }
    return map;
}

}  // namespace

// --- proxy ---

void NativeModule::AndroidDelegate::onCallback(int id, const std::string& content) {
    // id and content are captured as copies because a posted run happens after the host's
    // arguments are gone. The client is looked up at delivery, since it may have gone away while
    // the answer waited in the queue.
    auto deliver = [id, content] {
        Client* client = Client::Ins();
        if (!client || !client->Native || !client->Native->nativeDelegate) {
            engine::Log::Warning("[Native] answer " + std::to_string(id) +
                                 " arrived without a client; dropped");
            return;
        }
        client->Native->nativeDelegate->OnCallback(id, content);
    };
    if (engine::MainThread::IsMainThread()) {
        deliver();
    } else {
        engine::MainThread::Post(std::move(deliver));
    }
}

void NativeModule::AndroidDelegate::onEvent(const std::string& name, const std::string& content) {
    // Same route as onCallback, but without the frame of delay: when the host calls on the main
    // thread, the handlers finish before onEvent returns.
    auto deliver = [name, content] {
        Client* client = Client::Ins();
        if (!client || !client->Native || !client->Native->nativeDelegate) {
            engine::Log::Warning("[Native] event " + name + " arrived without a client; dropped");
            return;
        }
        client->Native->nativeDelegate->OnEvent(name, content);
    };
    if (engine::MainThread::IsMainThread()) {
        deliver();
    } else {
        engine::MainThread::Post(std::move(deliver));
    }
}

// --- lookup and calls ---

std::string NativeModule::getFunc(const std::string& name) {
    // An unlisted name fails before the host is touched; a listed one fails when the host has no
    // function for its number.
    auto it = funcIdMap.find(name);
    if (it == funcIdMap.end())
        throw std::runtime_error("NativeFunc " + name + " not found in dict");
    std::string function = RequireHost()->GetFunc(it->second);
    if (function.empty()) throw std::runtime_error("NativeFunc " + name + " not found");
    return function;
}

std::string NativeModule::Call(const std::string& name, const std::vector<std::string>& args) {
    const std::string function = getFunc(name);
    return RequireHost()->Call(function, args);
}

int NativeModule::Wrap(NativeCallback cb) {
    // A request may come before Init, so the book is made on demand. Init replaces it and drops
    // the callbacks stored earlier; ids go on counting, so after 1 and 2 the new book starts at 3
    // and a late answer to 2 is ignored.
    if (!nativeDelegate) nativeDelegate = std::make_unique<NativeDelegate>();
    return nativeDelegate->WrapCallback(std::move(cb));
}

// --- start ---

void NativeModule::Init(std::function<void()> onDone) {
    // The book and the config handler must exist before the proxy is handed over, so that the
    // first event the host sends finds them.
    nativeDelegate = std::make_unique<NativeDelegate>();
    RegisterEvent(std::string(Defines::ConfigUpdateEvent), [](const NativeAnswer& config) {
        if (Client* client = Client::Ins()) client->Config->UpdateThirdConfig(config);
    });
    // The proxy is an object and cannot go through Call, which takes text. It holds no state and
    // looks up the client on each delivery, so it is not tied to this module's lifetime.
    RequireHost()->SetCallback(getFunc("setCallback"), std::make_shared<AndroidDelegate>());
    const int initId =
        Wrap([this, onDone](const NativeAnswer& answer) { OnInitAnswer(answer, onDone); });
    Call("init", {std::to_string(initId)});
    // On this channel a login request follows init without waiting for its answer; the null
    // callback goes as -1, so the login answer runs nothing here.
    if (GetChannelName() == "VIVO") Login(std::nullopt, nullptr);
}

void NativeModule::OnInitAnswer(const NativeAnswer& answer, const std::function<void()>& onDone) {
    Client* client = Client::Ins();
    if (!client) return;
    const JToken config = answer ? (*answer)["Config"] : JToken();
    client->Config->UpdateNativeConfig(config.OptObject());
    if (client->Login) {
        const JToken loginData = answer ? (*answer)["LoginData"] : JToken();
        client->Login->LoginData = loginData.GetObject();
    }
    // Comes last so that onDone sees the updated config and login data; it is not run when the
    // client is already gone.
    if (onDone) onDone();
}

// --- identity ---

std::string NativeModule::GetDeviceID() {
    // An empty id counts as no id in the cache and in the store, so it leads on to the next source
    // instead of being returned.
    if (_deviceID && !_deviceID->empty()) return *_deviceID;
    // A stored value that cannot be deciphered is logged by the reader and replaced below.
    std::string stored = PlayerPrefsAES::GetStringOrDefault(Defines::SettingUDID);
    if (!stored.empty()) {
        _deviceID = stored;
        return stored;
    }
    // The engine's id is the fallback. The native answer wins once its spaces are removed, unless
    // nothing is left or it is all zeros: "ab 12" becomes "ab12", while " " keeps the engine's id.
    std::string id = engine::DeviceId::Get();
    std::string native = Call("getDeviceID");
    std::erase(native, ' ');
    if (!native.empty() && native != kZeroDeviceId) id = native;
    // Storing the id makes later starts return the same one, for as long as the stored value can
    // be read.
    PlayerPrefsAES::SetString(Defines::SettingUDID, id);
    _deviceID = id;
    return id;
}

JObject NativeModule::GetDeviceInfo() {
    return JObject::OptParse(Call("getDeviceInfo"));
}

std::string NativeModule::GetChannelName() {
    return Call("getChannelName");
}

std::string NativeModule::GetPkgType() {
    return Call("getPkgType");
}

void NativeModule::ReportEvent(const std::string& platform, const std::string& actionId,
                               const std::optional<JObject>& parameters) {
    Call("reportEvent", {platform, actionId, ToNativeMap(parameters).ToString()});
}

// --- account and store ---

void NativeModule::Login(const std::optional<JObject>& ext, NativeCallback cb) {
    const std::string extText = ext ? ext->ToString() : "{}";
    Call("login", {extText, std::to_string(Wrap(std::move(cb)))});
}

void NativeModule::Logout() {
    Call("logout");
}

void NativeModule::OpenUserCenter() {
    Call("openUserCenter");
}

void NativeModule::Order(const JObject& info, NativeCallback cb) {
    // Wrap runs while the arguments are built, so the callback is stored before the host sees its
    // id, and an answer sent during the call still finds it.
    Call("order", {info.ToString(), std::to_string(Wrap(std::move(cb)))});
}

void NativeModule::Restore(const JObject& info, NativeCallback cb) {
    Call("restore", {info.ToString(), std::to_string(Wrap(std::move(cb)))});
}

void NativeModule::CheckSubscription(const JObject& info, NativeCallback cb) {
    Call("checkSubscription", {info.ToString(), std::to_string(Wrap(std::move(cb)))});
}

void NativeModule::CheckGoogleOrder(NativeCallback cb) {
    Call("checkGoogleOrder", {std::to_string(Wrap(std::move(cb)))});
}

void NativeModule::ClearGoogleAccount() {
    Call("clearGoogleAccount");
}

void NativeModule::UpdatePrice(const JObject& info) {
    Call("updatePrice", {info.ToString()});
}

// --- app ---

void NativeModule::Quit() {
    Call("quit");
}

void NativeModule::Home() {
    Call("home");
}

void NativeModule::OpenNativeView(const std::string& url) {
    Call("openWebView", {url});
}

void NativeModule::Review() {
    Call("review");
}

void NativeModule::MoreGame() {
    Call("moreGame");
}

// cb is run here and not by a native answer: it tells that the request was sent, not how it ended,
// and it is skipped when Call throws.
void NativeModule::ShowOppoStore(std::function<void()> cb) {
    Call("showOppoStore");
    if (cb) cb();
}

// --- ads ---

void NativeModule::InitAds() {
    Call("initAds");
}

void NativeModule::UpdateAdsConfig(const JObject& info) {
    Call("updateAdsConfig", {info.ToString()});
}

bool NativeModule::IsVideoAdsReady(const std::string& placement) {
    // Just the exact text "true" counts; an empty answer, "True" or "1" reads as not ready.
    return Call("isVideoAdsReady", {placement}) == "true";
}

void NativeModule::ShowVideoAds(const std::string& placement, NativeCallback start,
                                NativeCallback finish) {
    // Each callback gets its own one-shot id, start before finish: if 6 was the last id, they are
    // 7 and 8. Without a start callback, -1 is sent for it and finish gets 7.
    const int startId = Wrap(std::move(start));
    const int finishId = Wrap(std::move(finish));
    Call("showVideoAds", {placement, std::to_string(startId), std::to_string(finishId)});
}

void NativeModule::ShowInterAds(const std::string& placement, NativeCallback start,
                                NativeCallback finish) {
    const int startId = Wrap(std::move(start));
    const int finishId = Wrap(std::move(finish));
    Call("showInterAds", {placement, std::to_string(startId), std::to_string(finishId)});
}

void NativeModule::ShowBannerAds(const std::string& placement, NativeCallback start,
                                 NativeCallback finish, bool isTop) {
    const int startId = Wrap(std::move(start));
    const int finishId = Wrap(std::move(finish));
    Call("showBannerAds",
         {placement, std::to_string(startId), std::to_string(finishId), Text(isTop)});
}

void NativeModule::HideBannerAds() {
    Call("hideBannerAds");
}

void NativeModule::ShowNativeAds(const std::string& placement, const std::string& info) {
    Call("showNativeAds", {placement, info});
}

void NativeModule::HideNativeAds() {
    Call("hideNativeAds");
}

void NativeModule::ShowFloatAds(const std::string& placement, const std::string& info) {
    Call("showFloatAds", {placement, info});
}

void NativeModule::HideFloatAds() {
    Call("hideFloatAds");
}

void NativeModule::ShowBoxAds(const std::string& placement, const std::string& info) {
    Call("showBoxAds", {placement, info});
}

void NativeModule::HideBoxAds() {
    Call("hideBoxAds");
}

// --- social, notifications, files ---

void NativeModule::InitLeaderboard() {
    Call("initLeaderboard");
}

void NativeModule::ShowLeaderboard(const std::string& id) {
    Call("showLeaderboard", {id});
}

void NativeModule::ReportLeaderboard(const std::string& id, const std::string& score) {
    Call("reportLeaderboard", {id, score});
}

void NativeModule::Share(const std::string& text, const std::string& imagePath,
                         const std::string& url) {
    Call("share", {text, imagePath, url});
}

void NativeModule::Vibrator(int duration, int amplitude) {
    Call("vibrator", {std::to_string(duration), std::to_string(amplitude)});
}

void NativeModule::ConnectSNS(const std::string& snsName, NativeCallback cb) {
    Call("connectSNS", {snsName, std::to_string(Wrap(std::move(cb)))});
}

void NativeModule::LocalNotification(const std::string& title, const std::string& message,
                                     int64_t time, bool isRepeatDay) {
    Call("localNotification", {title, message, std::to_string(time), Text(isRepeatDay)});
}

void NativeModule::CleanNotification() {
    Call("cleanNotification");
}

void NativeModule::CameraScan(NativeCallback cb) {
    Call("cameraScan", {std::to_string(Wrap(std::move(cb)))});
}

void NativeModule::SavePhoto(NativeCallback cb, const std::string& fileName,
                             const std::vector<uint8_t>& image) {
    const int id = Wrap(std::move(cb));
    // The id is the first argument here, while the cloud archive calls below send it last. Base64
    // turns the bytes into text a third longer: 300 bytes become 400 characters.
    Call("savePhoto", {std::to_string(id), fileName, kitbase::security::Base64::Encode(image)});
}

void NativeModule::CheckCloudArchive(const std::string& fileName, NativeCallback cb) {
    Call("checkCloudArchive", {fileName, std::to_string(Wrap(std::move(cb)))});
}

void NativeModule::UploadCloudArchive(const std::string& fileName, NativeCallback cb) {
    Call("uploadCloudArchive", {fileName, std::to_string(Wrap(std::move(cb)))});
}

void NativeModule::DownloadCloudArchive(const std::string& fileName, NativeCallback cb) {
    Call("downloadCloudArchive", {fileName, std::to_string(Wrap(std::move(cb)))});
}

void NativeModule::RemoveCloudArchive(const std::string& fileName, NativeCallback cb) {
    Call("removeCloudArchive", {fileName, std::to_string(Wrap(std::move(cb)))});
}

void NativeModule::QueryAuthInfo(const std::string& bizId, const std::string& uid) {
    Call("queryAuthInfo", {bizId, uid});
}

void NativeModule::FetchAppLinkData(NativeCallback onDone) {
    Call("fetchAppLinkData", {std::to_string(Wrap(std::move(onDone)))});
}

void NativeModule::RequestTracking(NativeCallback cb) {
    // cb runs before this returns, with no id and no frame of delay, so the caller's state must be
    // ready before the call.
    if (cb) cb(JObject{{"Status", 1}});
}

// --- pushed events ---

int NativeModule::RegisterEvent(const std::string& name, NativeHandler handler) {
    if (!nativeDelegate) nativeDelegate = std::make_unique<NativeDelegate>();
    // A handler stays for repeated events, while a wrapped callback is used up by one answer.
    // Handlers added before Init are lost with the book it replaces.
    return nativeDelegate->RegisterEvent(name, std::move(handler));
}

void NativeModule::RemoveEvent(const std::string& name, int handle) {
    if (nativeDelegate) nativeDelegate->RemoveEvent(name, handle);
}

void NativeModule::OnEvent(const std::string& name, const std::string& content) {
    // Handlers run on the calling thread, so this belongs on the main thread. Without a book the
    // event is dropped with no log line, unlike in the proxy.
    if (nativeDelegate) nativeDelegate->OnEvent(name, content);
}

}  // namespace gameclient
