/*
 * Turns a delay or a time of today into Unix seconds.
 */
#include "client/NotificationTime.h"

#include <ctime>

#include "engine/core/Clock.h"

namespace gameclient {

int64_t NotificationTime::ToDateTime() {
    const engine::Clock& clock = engine::Clock::Current();
    const int64_t now = clock.NowUnixSeconds();
    if (AddSecond != 0) return now + AddSecond;
    std::tm local = clock.ToLocal(now);
    // At 14:35:20 with nothing set, the result is 14:00:00 today.
    if (Hour == -1) Hour = local.tm_hour;
    if (Minute == -1) Minute = 0;
    if (Second == -1) Second = 0;
    local.tm_hour = Hour;
    local.tm_min = Minute;
    local.tm_sec = Second;
    // Marks daylight saving as unknown, since it may differ between now and the new time.
    local.tm_isdst = -1;
    return clock.FromLocal(local);
}

}  // namespace gameclient
