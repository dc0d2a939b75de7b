#pragma once
// Time helpers of the services: now and today's local midnight as Unix seconds (through the
// injectable engine clock), and the text of a duration.

#include <cstdint>
#include <string>
#include <string_view>

namespace game {

class TimeUtil {
  public:
    static constexpr int64_t OneM = 60;
    static constexpr int64_t OneH = 3600;
    static constexpr int64_t OneDay = 86400;

    static int64_t Timestamp();   // now
    static int64_t TodayStamp();  // start of the current local day

    // 0 or less gives "0s". Otherwise the duration read as a time of day (hours wrap after 24)
    // in the pattern (HH, H, mm, m, ss, s, 'literal'); without one, "ss's'" under a minute,
    // "mm:ss" under an hour, else "HH:mm:ss".
    static std::string FormatTime(int64_t seconds, std::string_view format = {});
};

}  // namespace game
