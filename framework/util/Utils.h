#pragma once
// UI-side static helpers: JSON values kept in the enciphered preferences and JSON tables loaded
// through the resource loader.

#include <string_view>

#include "framework/json/JToken.h"

namespace ui {

class Utils {
  public:
    // The JSON value stored under key in the enciphered preferences; a new empty object when
    // nothing (or no JSON) is stored. A stored value that cannot be deciphered or parsed is
    // logged and reads as the empty object, so a damaged save never stops the game.
    static kitbase::json::JToken GetJson(std::string_view key);
    static void SaveJson(std::string_view key, const kitbase::json::JToken& value);

    // The text asset of that path through the resource loader (downloaded files first), parsed.
    static kitbase::json::JToken GetLocalJson(std::string_view key);
};

}  // namespace ui
