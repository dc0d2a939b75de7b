#pragma once
// SaveMoneyInfo: the two piggy-bank fields of the profile as one JSON record
// ("Money", "watchNum").

#include "json/JToken.h"

namespace game {

struct SaveMoneyInfo {
    int Money = 0;
    int WatchNum = 0;

    static SaveMoneyInfo FromJson(const kitbase::json::JToken& json) {
        if (!json.IsObject()) return {};
        return SaveMoneyInfo{json["Money"].OptInt(0), json["watchNum"].OptInt(0)};
    }
};

}  // namespace game
