#include "framework/util/Utils.h"

#include <string>

#include "engine/core/Log.h"
#include "framework/json/JObject.h"
#include "framework/json/JsonException.h"
#include "framework/security/PlayerPrefsAES.h"
#include "framework/util/Tools.h"

namespace ui {

using kitbase::json::JObject;
using kitbase::json::JToken;

JToken Utils::GetJson(std::string_view key) {
    const std::string text = kitbase::security::PlayerPrefsAES::GetStringOrDefault(key, "");
    try {
        if (auto token = JToken::Parse(text)) return *token;
    } catch (const kitbase::json::JsonException& e) {
        engine::Log::Error("[Utils] stored JSON under a preference key does not parse; using {} (" +
                           std::string(e.what()) + ")");
    }
    return JObject();
}

void Utils::SaveJson(std::string_view key, const JToken& value) {
    kitbase::security::PlayerPrefsAES::SetString(key, value.ToString());
}

JToken Utils::GetLocalJson(std::string_view key) {
    // Downloaded files take over here once the resource manager stands in front of the assets.
    return kitbase::Tools::GetLocalJson(key);
}

}  // namespace ui
