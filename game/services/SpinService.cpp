/*
 * Runs the rest between two spins from a stored end time and the canSpin flag. WatchAddTime begins
 * a rest, a repeating timer task calls CheckCoolDown, and that ends it, stops the task and raises
 * the event. The task runs only while canSpin is false.
 */
#include "game/services/SpinService.h"

#include <algorithm>

#include "engine/storage/Prefs.h"
#include "framework/security/PlayerPrefsAES.h"
#include "framework/util/Tools.h"
#include "game/services/GameEvents.h"
#include "game/services/TimeUtil.h"
#include "game/services/Timer.h"

namespace game {

using kitbase::security::PlayerPrefsAES;

// The routine may outlive the service (a static destroyed after the scheduler): it only stops
// acting then, and ends with the scheduler.
SpinService::~SpinService() {
    *alive_ = false;
}

void SpinService::Load() {
    nextTimeStamp = PlayerPrefsAES::GetLongOrDefault(kNextKey, 0);
    canSpin = PlayerPrefsAES::GetBoolOrDefault(kCanSpinKey, true);
    // Must follow the two reads: it starts nothing while canSpin is true.
    StartCoolDown();
}

void SpinService::LoadDefaults() {
    nextTimeStamp = 0;
    canSpin = true;
}

void SpinService::Save() {
    PlayerPrefsAES::SetLong(kNextKey, nextTimeStamp);
    PlayerPrefsAES::SetBool(kCanSpinKey, canSpin);
}

void SpinService::WatchAddTime() {
    nextTimeStamp = TimeUtil::Timestamp() + kCoolDown;
    canSpin = false;
    StartCoolDown();
    Save();
    engine::Prefs::Save();
}

std::string SpinService::TimeCountDownStr() const {
    const int64_t left = std::min(nextTimeStamp - TimeUtil::Timestamp(), kCoolDown);
    return kitbase::Tools::TimeFormat(canSpin ? 0 : left);
}

bool SpinService::CheckCoolDown() {
    if (canSpin) return false;
    const int64_t now = TimeUtil::Timestamp();
    // With the end at 11800 and the clock set back to 7000, 4800 s would remain; the end moves to
    // 8800.
    if (nextTimeStamp - now > kCoolDown) nextTimeStamp = now + kCoolDown;  // clock set back
    if (now < nextTimeStamp) return false;
    canSpin = true;
    // Stopped before the event, so a listener that begins a new rest gets a routine of its own.
    StopCoolDown();
    GameEvents::Trigger("CanSpin");
    return true;
}

void SpinService::StartCoolDown() {
    if (canSpin || routine_) return;
    routine_ = Timer::LoopTask(
        [this, alive = alive_] {
            // The task holds its own share of the flag, so it can test it after the service is
            // gone.
            if (*alive) CheckCoolDown();
        },
        1.0f, false);
}

void SpinService::StopCoolDown() {
    if (!routine_) return;
    Timer::StopByThis(routine_);
    routine_ = {};
}

}  // namespace game
