#pragma once
// AdShowTime: the window in which house ads are hidden, from the configuration's
// [[startDay, endDay], [startHour, endHour]] (days 0 Sunday .. 6 Saturday, a range may wrap past
// Sunday; hours of local time, the end hour not included).

#include <optional>
#include <vector>

#include "json/JArray.h"

namespace gameclient {

class AdShowTime {
  public:
    static constexpr int allWeekDays[7] = {1, 2, 3, 4, 5, 6, 0};

    // Nullopt (logged) when the array is not of that form or a day or hour is out of range:
    // such a window hides nothing.
    static std::optional<AdShowTime> From(const kitbase::json::JArray& config);
    AdShowTime(int startDay, int endDay, int startHour, int endHour);

    int StartDay = 0, EndDay = 0, StartHour = 0, EndHour = 0;

    // Whether house ads show at this local weekday (0 Sunday) and hour.
    bool IsShow(int weekDay, int hour);
    // At the engine clock's local time.
    bool IsShow();

    const std::vector<int>& WeekDays() const { return weekDays; }

  private:
    void GetWeekDays();
    std::vector<int> weekDays;
};

}  // namespace gameclient
