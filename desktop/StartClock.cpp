/*
 * Runs a clock that begins at a chosen local time and moves on at the system clock's pace, by
 * adding a fixed offset to each system reading. Install parses the text, turns seconds into
 * milliseconds and makes the new clock the engine's current one; when parsing fails, the current
 * clock stays in place.
 */
#include "desktop/StartClock.h"

#include <charconv>
#include <ctime>
#include <memory>

namespace desktop {

// The offset is taken once, at construction. With a start of 10000 while the system reads 4000 it
// is 6000, so a system reading of 4500 later gives 10500. A start in the past gives a negative
// offset.
StartClock::StartClock(int64_t startUnixMs)
    : offsetMs_(startUnixMs - engine::SystemClock::NowUnixMs()) {}

int64_t StartClock::NowUnixMs() const {
    return engine::SystemClock::NowUnixMs() + offsetMs_;
}

namespace {

bool Digits(std::string_view text, size_t at, size_t count, int& out) {
    if (at + count > text.size()) return false;
    for (size_t i = at; i < at + count; ++i) {
        // Checked by hand because from_chars would accept a minus sign and would stop quietly at
        // the first other character, so "1x" would read as 1.
        if (text[i] < '0' || text[i] > '9') return false;
    }
    const char* begin = text.data() + at;
    return std::from_chars(begin, begin + count, out).ec == std::errc();
}

}  // namespace

std::optional<int64_t> StartClock::Parse(std::string_view text) {
    // YYYY-MM-DDTHH:MM
    if (text.size() != 16 || text[4] != '-' || text[7] != '-' || text[10] != 'T' || text[13] != ':')
        return std::nullopt;
    int y = 0, mo = 0, d = 0, h = 0, mi = 0;
    if (!Digits(text, 0, 4, y) || !Digits(text, 5, 2, mo) || !Digits(text, 8, 2, d) ||
        !Digits(text, 11, 2, h) || !Digits(text, 14, 2, mi))
        return std::nullopt;
    // Only a first filter: it lets day 31 through for every month, and the check after mktime
    // catches the short ones. Negative values cannot occur, as Digits takes no sign.
    if (y < 1970 || mo < 1 || mo > 12 || d < 1 || d > 31 || h > 23 || mi > 59) return std::nullopt;
    std::tm local{};
    local.tm_year = y - 1900;
    local.tm_mon = mo - 1;
    local.tm_mday = d;
    local.tm_hour = h;
    local.tm_min = mi;
    // A negative value makes mktime work out for itself whether daylight saving time applies on
    // that date.
    local.tm_isdst = -1;
    // mktime rewrites its argument, so the requested fields are copied first. For 31 April, check
    // keeps day 31 and month 3, while local becomes day 1 and month 4.
    std::tm check = local;
    const std::time_t t = std::mktime(&local);
    if (t == static_cast<std::time_t>(-1)) return std::nullopt;
    // mktime moves a day that does not exist (31 April) into the next month: refused.
    if (local.tm_mday != check.tm_mday || local.tm_mon != check.tm_mon) return std::nullopt;
    return static_cast<int64_t>(t);
}

bool StartClock::Install(std::string_view text) {
    const std::optional<int64_t> start = Parse(text);
    if (!start) return false;
    engine::Clock::SetCurrent(std::make_shared<StartClock>(*start * 1000));
    return true;
}

}  // namespace desktop
