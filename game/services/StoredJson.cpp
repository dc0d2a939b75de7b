/*
 * Reads one stored JSON object; an absent key and an empty text both give an empty object.
 */
#include "game/services/StoredJson.h"

#include <stdexcept>
#include <string>

#include "json/JsonException.h"
#include "framework/security/PlayerPrefsAES.h"

namespace game {

kitbase::json::JObject StoredJson::Read(std::string_view key) {
    using kitbase::json::JObject;
    const std::string text = kitbase::security::PlayerPrefsAES::GetString(key, "");
    if (text.empty()) return JObject();
    std::optional<JObject> obj;
    try {
        obj = JObject::Parse(text);
    } catch (const kitbase::json::JsonException& e) {
        throw std::runtime_error("stored \"" + std::string(key) + "\" is no JSON: " + e.what());
    }
    // Parsing can fail by exception or by an empty result; both reach the caller as
    // std::runtime_error.
    if (!obj) throw std::runtime_error("stored \"" + std::string(key) + "\" is no JSON object");
    return *obj;
}

}  // namespace game
