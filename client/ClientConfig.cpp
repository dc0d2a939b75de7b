/*
 * Loads the packaged settings and then keeps the run-time fields in step with three JSON layers.
 * Load deciphers and parses the asset and hands it to Set. Later pushes go through Merge, which
 * adds to one layer, lets Update re-read the fields through operator[] and then raises the change
 * signal. The server layer is fed by a VangoLink subscription that lasts until the destructor.
 */
#include "client/ClientConfig.h"

#include <exception>

#include "client/VangoLink.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "framework/security/DESUtil.h"

namespace gameclient {

using kitbase::json::JArray;
using kitbase::json::JObject;
using kitbase::json::JToken;

namespace {

constexpr std::string_view kAssetName = "ClientConfig";

// Kept outside any one config, so it also holds for the config that a restarted game loads.
bool tvModeForRun = false;

// The packaged text asset. It will load through the resource manager (downloaded files first)
// once that lands; until then it comes straight from the packaged assets.
std::optional<std::string> LoadTextAsset(std::string_view name) {
    auto asset = engine::Resources::Load<engine::TextAsset>(name, engine::AssetType::Text);
    if (!asset) return std::nullopt;
    // Copied, so the result does not depend on the asset handle, which ends with this function.
    return std::string(asset->Text());
}

}  // namespace

ClientConfig::ClientConfig() = default;

ClientConfig::~ClientConfig() {
    // The subscribed callback captures this, so it must be gone before the object is. Zero means
    // no subscription was made.
    if (serverConfigHandle_ != 0) VangoLink::UnsubscribeConfigInited(serverConfigHandle_);
}

std::unique_ptr<ClientConfig> ClientConfig::Load() {
    auto config = std::make_unique<ClientConfig>();
    std::optional<JObject> data;
    std::string problem;
    // A missing asset, an exception while deciphering or parsing, and text that is not an object
    // all leave data empty, each with its own wording in problem for the one log line below.
    if (auto text = LoadTextAsset(kAssetName)) {
        try {
            data = JObject::Parse(kitbase::security::DESUtil::DefaultDecrypt(*text));
            if (!data) problem = "does not hold a JSON object";
        } catch (const std::exception& e) {
            problem = std::string("cannot be deciphered (") + e.what() + ")";
        }
    } else {
        problem = "is missing";
    }
    if (data) {
        config->Set(*data);
    } else {
        engine::Log::Error("[ClientConfig] the packaged \"ClientConfig\" " + problem +
                           "; every setting keeps its default");
        // Set did not run on this path, so the subscription it would have made is started here.
        config->ListenForServerConfig();
    }
    // Matters when Set was skipped; otherwise Set has applied the switch already.
    if (tvModeForRun) config->TVMode = true;
    return config;
}

void ClientConfig::SetTVModeForRun(bool on) {
    tvModeForRun = on;
}

// Unlike Update, a number or flag whose key is missing goes back to its default here instead of
// keeping its present value.
void ClientConfig::Set(const JObject& data) {
    Version = data["Version"].OptString();
    VersionCode = data["VersionCode"].OptInt(0);
    TVMode = tvModeForRun || data["TVMode"].OptBool(false);
    Log = data["Log"].OptBool(false);
    ShowFPS = data["ShowFPS"].OptBool(false);
    VangoAppID = data["VangoAppID"].OptString();
    ListenForServerConfig();
}

void ClientConfig::ListenForServerConfig() {
    // Set may run more than once; a second subscription would merge every server configuration
    // twice and lose the first handle.
    if (serverConfigHandle_ != 0) return;
    serverConfigHandle_ = VangoLink::SubscribeConfigInited(
        [this](const JObject& config) { UpdateServerConfig(config); });
}

// If ThirdConfig holds null for "share_url" and ServerConfig holds "b", the result is the "b"
// token. The last layer's token is returned unchecked, so an unknown name yields an invalid token
// and the Opt readers fall back to their default.
JToken ClientConfig::operator[](std::string_view name) const {
    if (JToken t = ThirdConfig[name]; t.IsValid()) return t;
    if (JToken t = ServerConfig[name]; t.IsValid()) return t;
    return NativeConfig[name];
}

void ClientConfig::Merge(JObject& layer, const std::optional<JObject>& config) {
    if (config) {
        layer.Merge(*config);
        // Runs before the signal is raised, so listeners already see the new field values.
        Update();
    }
    onChange_.Raise("[ClientConfig] OnChange");
}

void ClientConfig::UpdateNativeConfig(const std::optional<JObject>& config) {
    Merge(NativeConfig, config);
}

void ClientConfig::UpdateServerConfig(const std::optional<JObject>& config) {
    Merge(ServerConfig, config);
}

void ClientConfig::UpdateThirdConfig(const std::optional<JObject>& config) {
    Merge(ThirdConfig, config);
}

// Each Opt call is given the field's present value as its fallback. InterPauseCD starts at 300, a
// layer holding 120 makes it 120, and a later merge that does not mention the key leaves it at
// 120.
void ClientConfig::Update() {
    const ClientConfig& self = *this;
    TypeName = self["TypeName"].OptString(TypeName);
    CanAutoLogin = self["CanAutoLogin"].OptBool(CanAutoLogin);
    SupportPay = self["SupportPay"].OptBool(SupportPay);
    SupportQuit = self["SupportQuit"].OptBool(SupportQuit);
    SupportReview = self["SupportReview"].OptBool(SupportReview);
    UseTarn = self["UseTarn"].OptBool(UseTarn);
    TarnAppID = self["TarnAppID"].OptString(TarnAppID);
    IsPellmar = self["IsPellmar"].OptBool(IsPellmar);
    IsConnectSNS = self["IsConnectSNS"].OptBool(IsConnectSNS);
    SupportIAP = self["SupportIAP"].OptBool(SupportIAP);
    SupportFeedback = self["SupportFeedback"].OptBool(SupportFeedback);
    SupportUserCenter = self["SupportUserCenter"].OptBool(SupportUserCenter);
    SupportCDKey = self["SupportCDKey"].OptBool(SupportCDKey);
    SupportQRCode = self["SupportQRCode"].OptBool(SupportQRCode);
    SupportShare = self["SupportShare"].OptBool(SupportShare);
    SupportLeaderboard = self["SupportLeaderboard"].OptBool(SupportLeaderboard);
    SupportSNS = self["SupportSNS"].OptBool(SupportSNS);
    SupportMoreGame = self["SupportMoreGame"].OptBool(SupportMoreGame);
    SupportScan = self["SupportScan"].OptBool(SupportScan);
    // These two are taken from VangoLink and not from a layer, and are overwritten with its
    // present answer on every run.
    CheckUpdateURL = VangoLink::CheckUpdateURL();
    FeedbackURL = VangoLink::FeedBackURL();
    ShareURL = self["share_url"].OptString(ShareURL);
    // An exception to keeping the old value: without an array the field becomes none. The layer is
    // picked before the type is looked at, so a string in ThirdConfig hides an array in
    // ServerConfig.
    if (auto array = self["AdHideTime"].GetArray()) {
        AdHideTime = *array;
    } else {
        AdHideTime.reset();
    }
    RemoveAdsTime = self["RemoveAdsTime"].OptInt(RemoveAdsTime);
    InterIntervalAfterGame = self["InterIntervalAfterGame"].OptInt(InterIntervalAfterGame);
    InterPauseCD = self["InterPauseCD"].OptInt(InterPauseCD);
}

int ClientConfig::AddOnChange(std::function<void()> listener) {
    return onChange_.Add(std::move(listener));
}

void ClientConfig::RemoveOnChange(int handle) {
    onChange_.Remove(handle);
}

// Not a full copy for Set: VersionCode is left out and would read back as 0.
JObject ClientConfig::ToJson() const {
    return JObject{
        {"TVMode", TVMode}, {"Log", Log}, {"ShowFPS", ShowFPS}, {"VangoAppID", VangoAppID}};
}

}  // namespace gameclient
