/*
 * Asks the engine clock for the present second and the day's start, and renders durations by
 * walking a pattern one run of equal letters at a time. FormatTime uses no clock, only the seconds
 * it is given.
 */
#include "game/services/TimeUtil.h"

#include <cstdio>

#include "engine/core/Clock.h"

namespace game {

int64_t TimeUtil::Timestamp() {
    return engine::Clock::Current().NowUnixSeconds();
}

int64_t TimeUtil::TodayStamp() {
    return engine::Clock::Current().TodayMidnight();
}

namespace {
void AppendNumber(std::string& out, int64_t value, int width) {
    char buf[24];
    std::snprintf(buf, sizeof buf, "%0*lld", width, static_cast<long long>(value));
    out += buf;
}
}  // namespace

std::string TimeUtil::FormatTime(int64_t seconds, std::string_view format) {
    if (seconds <= 0) return "0s";
    if (format.empty()) {
        // 5 gives "05s", 60 gives "01:00" and 3600 gives "01:00:00".
        format = seconds < OneM
                     ? std::string_view("ss's'")
                     : (seconds < OneH ? std::string_view("mm:ss") : std::string_view("HH:mm:ss"));
    }
    const int64_t ofDay = seconds % OneDay;
    // 90061 seconds leave 3661 after whole days are dropped, which is 1 hour, 1 minute and 1
    // second.
    const int64_t h = ofDay / OneH, m = ofDay % OneH / OneM, s = ofDay % OneM;
    std::string out;
    for (size_t i = 0; i < format.size();) {
        const char c = format[i];
        if (c == '\'') {
            size_t end = format.find('\'', i + 1);
            // Without a closing quote the rest of the pattern is literal, and the index then
            // passes the end and stops the loop.
            if (end == std::string_view::npos) end = format.size();
            out.append(format.substr(i + 1, end - i - 1));
            i = end + 1;
            continue;
        }
        size_t run = 1;
        while (i + run < format.size() && format[i + run] == c) ++run;
        // Runs longer than two letters still pad to two digits, so "HHH" prints like "HH".
        const int width = run >= 2 ? 2 : 1;
        if (c == 'H')
            AppendNumber(out, h, width);
        else if (c == 'm')
            AppendNumber(out, m, width);
        else if (c == 's')
            AppendNumber(out, s, width);
        else
            out.append(run, c);
        i += run;
    }
    return out;
}

}  // namespace game
