#pragma once
// A service's JSON state in the enciphered preferences, read strictly: nothing stored gives a
// new empty object, but a stored text that cannot be deciphered or is no JSON object throws,
// so the service's Load fails and the registry never saves defaults over the player's data.

#include <string_view>

#include "json/JObject.h"

namespace game {

class StoredJson {
  public:
    static kitbase::json::JObject Read(std::string_view key);  // throws std::runtime_error
};

}  // namespace game
