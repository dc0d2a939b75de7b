#include "desktop/host/HostSettings.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/storage/FileUtil.h"

namespace desktop {

using kitbase::json::JObject;

HostSettings HostSettings::FromJson(const JObject& json) {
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
