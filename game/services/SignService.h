#pragma once
// SignService: the seven-day sign-in. Once per local day the player takes the coins of the
// next day of the run (twice as many after a video); consecutive calendar days walk the run, a
// missed calendar day or a finished run starts it again at day 1. "Signed today" is always
// "the last sign-in is at or after today's local midnight", and "missed a day" is "the last
// sign-in is before yesterday's local midnight", so a 23- or 25-hour day changes neither.
// Stored in the enciphered preferences at the moment of change.

#include <cstdint>
#include <functional>
#include <optional>

#include "game/services/IService.h"

namespace game {

class SignService : public IOnlyLoadService {
  public:
    static constexpr const char* kLastSignKey = "LastSignTime";
    static constexpr const char* kCountKey = "SignedCount";
    static constexpr int kDays = 7;

    int SignedCount = 0;  // days taken in the current run, 0..7

    // Reads the stored state and, once per process, opens the sign-in dialog whenever the home
    // screen is shown while today's sign-in is open.
    void Load() override;
    void LoadDefaults() override;

    // Whether today's sign-in is open; a missed day or a finished run restarts the run (in
    // memory; it is stored with the next sign-in).
    bool CheckSign();
    bool AlreadyGet() const;  // signed today
    int64_t LastSignTime() const { return _lastSignTime; }

    // The 0-based day of the run today's sign-in takes, or nullopt when none is open.
    std::optional<int> TodayIndex();
    // Takes today's sign-in: stores it and pays the day's coins (twice with byAd) to the
    // profile. The coins paid, or nullopt (nothing changes) when today is already taken or
    // the day table is faulty.
    std::optional<int> SignIn(bool byAd);
    void SaveStatus();  // writes and commits the two values

    // What the home screen's show opens while today's sign-in is open (the sign-in dialog).
    static void SetOpenDialog(std::function<void()> open);

  private:
    int64_t _lastSignTime = 0;
};

}  // namespace game
