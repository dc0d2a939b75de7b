#include "desktop/host/NotificationStore.h"

#include <exception>
#include <optional>

#include "engine/core/Log.h"
#include "engine/storage/FileUtil.h"
#include "json/JArray.h"
#include "json/JObject.h"

namespace desktop {

using kitbase::json::JArray;
using kitbase::json::JObject;
using kitbase::json::JToken;

namespace {

constexpr int64_t kDayMs = 24LL * 3600 * 1000;

}  // namespace

NotificationStore::NotificationStore(std::filesystem::path file) : file_(std::move(file)) {
    std::error_code ec;
    if (!std::filesystem::exists(file_, ec)) return;
    const auto text = engine::FileUtil::ReadTextFile(file_);
    std::optional<JArray> list;
    try {
        if (text) list = JArray::Parse(*text);
    } catch (const std::exception&) {
        // malformed text: handled as unreadable below
    }
    if (!list) {
        const auto aside = engine::FileUtil::MoveAside(file_, "unreadable");
        engine::Log::Warning("[Notifications] " + file_.string() +
                             " could not be read; kept as " +
                             (aside ? aside->string() : std::string("is")) + ", starting empty");
        return;
    }
    for (int i = 0; i < list->Count(); ++i) {
        const JToken item = (*list)[i];
        if (!item.IsObject()) continue;
        const JObject o = item.AsObject();
        items_.push_back({o["title"].OptString(), o["message"].OptString(),
                          o["time"].OptLong(0), o["isRepeatDay"].OptBool(false)});
    }
}

void NotificationStore::Add(ScheduledNotification n) {
    items_.push_back(std::move(n));
    Save();
}

void NotificationStore::Clear() {
    if (items_.empty()) return;
    items_.clear();
    Save();
}

std::vector<ScheduledNotification> NotificationStore::TakeDue(int64_t nowMs) {
    std::vector<ScheduledNotification> due;
    for (auto it = items_.begin(); it != items_.end();) {
        if (it->time > nowMs) {
            ++it;
            continue;
        }
        due.push_back(*it);
        if (it->isRepeatDay) {
            // A time long past (the game was closed for days) is shown once, not once per day.
            it->time += (nowMs - it->time) / kDayMs * kDayMs + kDayMs;
            ++it;
        } else {
            it = items_.erase(it);
        }
    }
    if (!due.empty()) Save();
    return due;
}

void NotificationStore::Save() const {
    if (file_.empty()) return;
    JArray list;
    for (const auto& n : items_)
        list.Add(JObject{{"title", n.title},
                         {"message", n.message},
                         {"time", static_cast<long long>(n.time)},
                         {"isRepeatDay", n.isRepeatDay}});
    if (!engine::FileUtil::WriteFileAtomic(file_, list.ToString()))
        engine::Log::Error("[Notifications] could not write " + file_.string());
}

}  // namespace desktop
