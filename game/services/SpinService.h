#pragma once
// SpinService: the lucky spin's cool-down. After every prize the wheel rests 30 minutes; a
// routine checks once a second of game time and, when the time has come, marks a turn
// possible and raises the event "CanSpin". A clock set back never stretches the rest past 30
// minutes. Stored in the enciphered preferences; the turns used today are the daily values'
// (TodayType::SpinCount).

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Routine.h"
#include "game/services/IService.h"

namespace game {

class SpinService : public IService {
  public:
    static constexpr const char* kNextKey = "SpinService_nextTimeStamp";
    static constexpr const char* kCanSpinKey = "SpinService_canSpin";
    static constexpr int64_t kCoolDown = 1800;  // seconds of rest after a prize

    ~SpinService() override;
    void Load() override;  // reads both values and starts the cool-down routine
    void LoadDefaults() override;
    void Save() override;

    bool CanSpin() const { return canSpin; }
    int64_t NextTimeStamp() const { return nextTimeStamp; }
    void WatchAddTime();  // a prize was won: 30 minutes of rest from now, stored at once
    // The rest left as "HH:MM:SS", never below "00:00:00".
    std::string TimeCountDownStr() const;
    // One check of the routine: ends the rest when its time has come (true, "CanSpin" raised).
    bool CheckCoolDown();

  private:
    void StartCoolDown();
    void StopCoolDown();

    int64_t nextTimeStamp = 0;
    bool canSpin = true;
    engine::RoutineHandle routine_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace game
