/*
 * Tells whether something may be shown at a given weekday and hour, from a configured span of days
 * and hours in which it is hidden. From checks the configuration and builds the object; IsShow
 * then expands the day span into weekDays and tests the hour only on those days.
 */
#include "client/AdShowTime.h"

#include <algorithm>
#include <ctime>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"

namespace gameclient {

namespace {

// Spans are measured by position in allWeekDays, not by day number, so the order of that table
// decides which days lie between two others.
int PositionOf(int day) {
    const auto* it = std::find(std::begin(AdShowTime::allWeekDays), std::end(AdShowTime::allWeekDays), day);
    return static_cast<int>(it - std::begin(AdShowTime::allWeekDays));
}

std::optional<int> IntAt(const kitbase::json::JArray& pair, int i) {
    if (i >= pair.Count()) return std::nullopt;
    return pair[i].GetInt();
}

}  // namespace

AdShowTime::AdShowTime(int startDay, int endDay, int startHour, int endHour)
    : StartDay(startDay), EndDay(endDay), StartHour(startHour), EndHour(endHour) {}

std::optional<AdShowTime> AdShowTime::From(const kitbase::json::JArray& config) {
    const auto pairAt = [&](int i) {
        // A missing or wrongly typed entry becomes an empty array, whose absent numbers then fail
        // the range check below like any bad value.
        return i < config.Count() && config[i].IsArray() ? config[i].AsArray()
                                                         : kitbase::json::JArray();
    };
    const kitbase::json::JArray days = pairAt(0), hours = pairAt(1);
    const auto sd = IntAt(days, 0), ed = IntAt(days, 1), sh = IntAt(hours, 0), eh = IntAt(hours, 1);
    const auto inRange = [](std::optional<int> v, int lo, int hi) { return v && *v >= lo && *v <= hi; };
    // Hours go up to 24 because the end is exclusive: 24 hides through the last hour of the day.
    if (!inRange(sd, 0, 6) || !inRange(ed, 0, 6) || !inRange(sh, 0, 24) || !inRange(eh, 0, 24)) {
        engine::Log::Warning("[HouseAds] AdHideTime " + config.ToString() +
                             " is not [[day, day], [hour, hour]]: nothing is hidden");
        return std::nullopt;
    }
    return AdShowTime(*sd, *ed, *sh, *eh);
}

void AdShowTime::GetWeekDays() {
    weekDays.clear();
    const int s = PositionOf(StartDay), e = PositionOf(EndDay);
    // The span wraps past the end of the table: positions 5 to 1 give 0, 1, 5 and 6.
    if (e < s) {
        for (int i = 0; i <= e; ++i) weekDays.push_back(allWeekDays[i]);
        for (int i = s; i < 7; ++i) weekDays.push_back(allWeekDays[i]);
    } else {
        for (int i = s; i <= e; ++i) weekDays.push_back(allWeekDays[i]);
    }
}

// Hidden hours include the start and exclude the end: with 9 and 18, hours 9 to 17 are hidden and
// 18 shows again. The days are rebuilt on each call, so they follow the current StartDay and
// EndDay.
bool AdShowTime::IsShow(int weekDay, int hour) {
    GetWeekDays();
    if (std::find(weekDays.begin(), weekDays.end(), weekDay) == weekDays.end()) return true;
    if (hour < StartHour) return true;
    return hour >= EndHour;
}

bool AdShowTime::IsShow() {
    const engine::Clock& clock = engine::Clock::Current();
    const std::tm local = clock.ToLocal(clock.NowUnixSeconds());
    return IsShow(local.tm_wday, local.tm_hour);
}

}  // namespace gameclient
