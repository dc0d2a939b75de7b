#include "game/services/TodayService.h"

#include <vector>

#include "engine/core/Log.h"
#include "framework/security/PlayerPrefsAES.h"
#include "framework/util/Utils.h"
#include "game/services/TimeUtil.h"
#include "json/JObject.h"

namespace game {

using kitbase::security::PlayerPrefsAES;

namespace {
constexpr std::string_view kInfoKey = "TodayInfo";
constexpr std::string_view kRefreshKey = "TodayRefreshTime";
}  // namespace

std::string_view TodayTypeName(TodayType type) {
    switch (type) {
        case TodayType::SpinCount:
            return "SpinCount";
    }
    return "";
}

std::optional<TodayType> TodayTypeFromName(std::string_view name) {
    if (name == "SpinCount") return TodayType::SpinCount;
    return std::nullopt;
}

void TodayService::Load() {
    // Text that cannot be read is kept aside and reads as empty, as a new day.
    kitbase::json::JObject info =
        ui::Utils::GetJson(kInfoKey, kitbase::json::JType::Object).OptObject();
    for (const kitbase::json::JToken& member : info) {
        if (auto type = TodayTypeFromName(member.Name())) _todayValues[*type] = member.Copy();
    }
    CheckRefresh();
}

void TodayService::CheckRefresh() {
    const int64_t last = PlayerPrefsAES::GetLongOrDefault(kRefreshKey, 0);
    const int64_t now = TimeUtil::Timestamp();
    // A stored reset later than now (the clock was ahead, then set right) is due as well, so
    // the day's values are never held for days.
    if (TimeUtil::TodayStamp() < last && last <= now) return;
    PlayerPrefsAES::SetLong(kRefreshKey, now);
    _todayValues.clear();
    Save();
    std::vector<std::function<void()>> callbacks;
    for (const auto& [id, cb] : OnTodayChange) callbacks.push_back(cb);
    for (const auto& cb : callbacks)
        if (cb) cb();
    engine::Log::Info("[Today] 今日数值刷新");
}

void TodayService::Save() {
    kitbase::json::JObject info;
    for (const auto& [type, value] : _todayValues) info.Add(TodayTypeName(type), value);
    ui::Utils::SaveJson(kInfoKey, info);
}

int TodayService::AddTodayChange(std::function<void()> callback) {
    const int id = nextCallbackId_++;
    OnTodayChange[id] = std::move(callback);
    return id;
}

void TodayService::RemoveTodayChange(int id) {
    OnTodayChange.erase(id);
}

}  // namespace game
