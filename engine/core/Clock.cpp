/*
 * Supplies the replaceable current clock and converts between Unix time and local calendar fields.
 * SystemClock uses the platform's time zone, ManualClock a fixed offset; LocalMidnight works on
 * either through ToLocal and FromLocal.
 */
#include "engine/core/Clock.h"

#include <chrono>

namespace engine {
namespace {

std::shared_ptr<Clock>& CurrentSlot() {
    static std::shared_ptr<Clock> slot = std::make_shared<SystemClock>();
    return slot;
}

// Plain division rounds towards zero, so times before 1970 need the correction: -1500 ms gives -1
// - 1 = -2 seconds.
int64_t FloorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

}  // namespace

int64_t Clock::NowUnixSeconds() const { return FloorDiv(NowUnixMs(), 1000); }

int64_t Clock::LocalMidnight(int64_t unixSeconds) const {
    std::tm local = ToLocal(unixSeconds);
    local.tm_hour = 0;
    local.tm_min = 0;
    local.tm_sec = 0;
    // Midnight may fall on the other side of a daylight-saving change, so the flag from ToLocal
    // must not be carried over.
    local.tm_isdst = -1;
    return FromLocal(local);
}

Clock& Clock::Current() { return *CurrentSlot(); }

// A reference from Current() may dangle after this unless the old clock is held elsewhere.
void Clock::SetCurrent(std::shared_ptr<Clock> clock) {
    CurrentSlot() = clock ? std::move(clock) : std::make_shared<SystemClock>();
}

int64_t SystemClock::NowUnixMs() const {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

std::tm SystemClock::ToLocal(int64_t unixSeconds) const {
    std::time_t t = static_cast<std::time_t>(unixSeconds);
    std::tm out{};
    localtime_r(&t, &out);
    return out;
}

int64_t SystemClock::FromLocal(std::tm local) const {
    local.tm_isdst = -1;
    return static_cast<int64_t>(std::mktime(&local));
}

std::tm ManualClock::ToLocal(int64_t unixSeconds) const {
    std::time_t t = static_cast<std::time_t>(unixSeconds + offset_);
    std::tm out{};
    gmtime_r(&t, &out);
    return out;
}

int64_t ManualClock::FromLocal(std::tm local) const {
    local.tm_isdst = 0;
    // Reverses ToLocal: with an offset of 3600, Unix 0 reads as 01:00, and 3600 - 3600 gives 0
    // again.
    return static_cast<int64_t>(timegm(&local)) - offset_;
}

}  // namespace engine
