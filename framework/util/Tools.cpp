/*
 * Loads a packaged table by reading its text asset and parsing it anew on each call; nothing is
 * cached here, so a caller that needs the table often should keep the result.
 */
#include "framework/util/Tools.h"

#include <string>

#include "engine/assets/Assets.h"
#include "json/JsonException.h"

namespace kitbase {

json::JToken Tools::GetPackagedJson(std::string_view key) {
    auto text = engine::Assets::ReadText(key);
    if (!text) throw json::JsonException("packaged table \"" + std::string(key) + "\" is missing");
    auto token = json::JToken::Parse(*text);
    if (!token)
        throw json::JsonException("packaged table \"" + std::string(key) +
                                  "\" holds no JSON value");
    return *token;
}

}  // namespace kitbase
