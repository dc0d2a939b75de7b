#pragma once
// Wall-clock time, injectable: the game reads it only through Clock::Current(),
// so tests run on a ManualClock and never on the real date.

#include <cstdint>
#include <ctime>
#include <memory>

namespace engine {

class Clock {
public:
    virtual ~Clock() = default;

    virtual int64_t NowUnixMs() const = 0;             // milliseconds since 1970-01-01 UTC
    int64_t NowUnixSeconds() const;                     // whole seconds, rounded down
    virtual std::tm ToLocal(int64_t unixSeconds) const = 0;  // local calendar time
    virtual int64_t FromLocal(std::tm local) const = 0;      // fields normalised like mktime
    int64_t LocalMidnight(int64_t unixSeconds) const;   // start of the local day holding it
    int64_t TodayMidnight() const { return LocalMidnight(NowUnixSeconds()); }

    static Clock& Current();                            // the system clock unless replaced
    static void SetCurrent(std::shared_ptr<Clock> clock);  // nullptr restores the system clock
};

class SystemClock : public Clock {
public:
    int64_t NowUnixMs() const override;
    std::tm ToLocal(int64_t unixSeconds) const override;
    int64_t FromLocal(std::tm local) const override;
};

// A clock that moves only when told to, in a fixed time zone (offset from UTC).
class ManualClock : public Clock {
public:
    explicit ManualClock(int64_t unixMs = 1767225600000, int utcOffsetSeconds = 0)
        : nowMs_(unixMs), offset_(utcOffsetSeconds) {}

    void SetUnixMs(int64_t ms) { nowMs_ = ms; }
    void SetUnixSeconds(int64_t s) { nowMs_ = s * 1000; }
    void AdvanceMs(int64_t ms) { nowMs_ += ms; }
    void AdvanceSeconds(double s) { nowMs_ += static_cast<int64_t>(s * 1000.0); }
    void SetUtcOffset(int seconds) { offset_ = seconds; }

    int64_t NowUnixMs() const override { return nowMs_; }
    std::tm ToLocal(int64_t unixSeconds) const override;
    int64_t FromLocal(std::tm local) const override;

private:
    int64_t nowMs_;
    int offset_;
};

}  // namespace engine
