#pragma once
// MainPakIndex: a whole-package update the server ordered: the new version, where to get it and
// the notice for the player.

#include <string>
#include <string_view>

#include "json/JObject.h"
#include "framework/online/update/UpdateSettings.h"

namespace kitbase::update {

struct MainPakIndex {
    static constexpr std::string_view kDefaultInfo = "默认整包更新公告";

    explicit MainPakIndex(std::string_view defaultHost = kPlaceholderHost);

    int Version = 10000;
    std::string URL;
    std::string Info;

    // "Version" (versionCode when missing), "Info" and "URL" ("" when missing).
    static MainPakIndex Read(const json::JObject& json, int versionCode);
};

}  // namespace kitbase::update
