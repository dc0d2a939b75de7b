#pragma once
// NotificationTime: when a local notification is due. Either a delay from now (AddSecond) or a
// time of today's local date (Hour, Minute, Second; -1 means not set).

#include <cstdint>
#include <string>

namespace gameclient {

struct NotificationTime {
    int Hour = -1;
    int Minute = -1;
    int Second = -1;
    int AddSecond = 0;  // 0: not used

    // Unix seconds of the local time it names, by engine::Clock::Current(): now + AddSecond
    // when set, else today at Hour:Minute:Second (an unset hour is the current hour, unset
    // minutes and seconds are 0, and the record keeps those values); it may lie in the past.
    int64_t ToDateTime();
    int64_t ToTimeMillis() { return ToDateTime() * 1000; }

    friend bool operator==(const NotificationTime&, const NotificationTime&) = default;
};

struct NotificationInfo {
    std::string Title;
    std::string Message;
    NotificationTime Time;

    friend bool operator==(const NotificationInfo&, const NotificationInfo&) = default;
};

}  // namespace gameclient
