#include "desktop/host/HostSettings.h"

#include <exception>
#include <string>

#include "engine/core/Log.h"
#include "engine/storage/FileUtil.h"

namespace desktop {

using kitbase::json::JObject;
using kitbase::json::JType;

std::optional<StoreSettings::Outcome> StoreSettings::ParseOutcome(const std::string& text) {
    if (text == "paid") return Outcome::Paid;
    if (text == "cancelled") return Outcome::Cancelled;
    if (text == "failed") return Outcome::Failed;
    return std::nullopt;
}

StoreSettings::Outcome StoreSettings::For(const std::string& storeId,
                                          const std::string& productId) const {
    if (auto it = products.find(storeId); !storeId.empty() && it != products.end())
        return it->second;
    if (auto it = products.find(productId); !productId.empty() && it != products.end())
        return it->second;
    return otherwise;
}

namespace {

StoreSettings ReadStore(const JObject& json) {
    StoreSettings store;
    store.delay = json["delay"].OptDouble(store.delay);
    if (store.delay < 0) store.delay = 0;
    if (auto otherwise = StoreSettings::ParseOutcome(json["default"].OptString())) {
        store.otherwise = *otherwise;
    }
    if (auto products = json["products"].GetObject()) {
        for (const auto& member : *products) {
            if (auto outcome = StoreSettings::ParseOutcome(member.OptString())) {
                store.products[member.Name()] = *outcome;
            } else {
                engine::Log::Warning("[DesktopHost] store product " + member.Name() +
                                     ": the outcome is \"paid\", \"cancelled\" or \"failed\"; "
                                     "ignored");
            }
        }
    }
    return store;
}

struct Member {
    const char* name;
    JType type;
};

// Every member the settings read, with its kind.
constexpr Member kMembers[] = {
    {"channelName", JType::String},    {"pkgType", JType::String},
    {"version", JType::String},        {"deviceId", JType::String},
    {"deviceInfo", JType::Object},     {"config", JType::Object},
    {"loginData", JType::Object},      {"adSeconds", JType::Number},
    {"videoCompletes", JType::Bool},   {"videoReady", JType::Bool},
    {"interWaitsForSkip", JType::Bool}, {"moreGameUrl", JType::String},
    {"reviewUrl", JType::String},      {"platformApiBase", JType::String},
    {"platformFeedbackHost", JType::String}, {"store", JType::Object},
    {"houseAdApiBase", JType::String},
    {"accountApiBase", JType::String}, {"userCenterUrl", JType::String},
    {"resetPasswordUrl", JType::String}, {"accountCaFile", JType::String},
    {"hotUpdate", JType::Bool},
};

}  // namespace

HostSettings HostSettings::FromJson(const JObject& given) {
    // A member of the wrong kind keeps its default instead of being read loosely ("5" as 5).
    JObject json = given.Copy();
    for (const Member& m : kMembers) {
        const JType found = json[m.name].Type();
        if (found == JType::None || found == m.type) continue;
        engine::Log::Warning(std::string("[DesktopHost] ") + kFileName + ": \"" + m.name +
                             "\" should be " + kitbase::json::JTypeName(m.type) + ", not " +
                             kitbase::json::JTypeName(found) + "; its default is used");
        json.Remove(m.name);
    }
    HostSettings s;
    s.channelName = json["channelName"].OptString(s.channelName);
    s.pkgType = json["pkgType"].OptString(s.pkgType);
    s.version = json["version"].OptString(s.version);
    if (auto id = json["deviceId"].GetString()) s.deviceId = *id;
    if (auto info = json["deviceInfo"].GetObject()) s.deviceInfo = info->Copy();
    if (auto config = json["config"].GetObject()) s.config = config->Copy();
    if (auto login = json["loginData"].GetObject()) s.loginData = login->Copy();
    s.adSeconds = json["adSeconds"].OptDouble(s.adSeconds);
    if (s.adSeconds < 0) s.adSeconds = 0;
    s.videoCompletes = json["videoCompletes"].OptBool(s.videoCompletes);
    s.videoReady = json["videoReady"].OptBool(s.videoReady);
    s.interWaitsForSkip = json["interWaitsForSkip"].OptBool(s.interWaitsForSkip);
    s.moreGameUrl = json["moreGameUrl"].OptString(s.moreGameUrl);
    s.reviewUrl = json["reviewUrl"].OptString(s.reviewUrl);
    s.platformApiBase = json["platformApiBase"].OptString(s.platformApiBase);
    s.platformFeedbackHost = json["platformFeedbackHost"].OptString(s.platformFeedbackHost);
    s.houseAdApiBase = json["houseAdApiBase"].OptString(s.houseAdApiBase);
    s.accountApiBase = json["accountApiBase"].OptString(s.accountApiBase);
    s.userCenterUrl = json["userCenterUrl"].OptString(s.userCenterUrl);
    s.resetPasswordUrl = json["resetPasswordUrl"].OptString(s.resetPasswordUrl);
    s.accountCaFile = json["accountCaFile"].OptString(s.accountCaFile);
    s.hotUpdate = json["hotUpdate"].OptBool(s.hotUpdate);
    if (auto store = json["store"].GetObject()) s.store = ReadStore(*store);
    return s;
}

HostSettings HostSettings::Load(const std::filesystem::path& file) {
    std::error_code ec;
    if (!std::filesystem::exists(file, ec)) return {};
    auto text = engine::FileUtil::ReadTextFile(file);
    std::optional<JObject> json;
    try {
        if (text) json = JObject::Parse(*text);
    } catch (const std::exception&) {
    }
    if (!json) {
        engine::Log::Warning("[DesktopHost] " + file.string() +
                             " is not a JSON object; default settings used");
        return {};
    }
    return FromJson(*json);
}

}  // namespace desktop
