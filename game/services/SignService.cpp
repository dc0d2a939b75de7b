/*
 * Decides whether today's sign-in is open, pays it and stores the time and count of the last one.
 * SignIn asks TodayIndex, which asks CheckSign, so a broken run is restarted before the day is
 * chosen. Load also hooks the home screen's event to the dialog set by SetOpenDialog.
 */
#include "game/services/SignService.h"

#include <algorithm>
#include <cstdint>
#include <exception>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/storage/Prefs.h"
#include "framework/security/PlayerPrefsAES.h"
#include "game/services/CommonService.h"
#include "game/services/GameEvents.h"
#include "game/services/Services.h"
#include "game/services/SignData.h"
#include "game/services/TimeUtil.h"

namespace game {

using kitbase::security::PlayerPrefsAES;

namespace {
std::function<void()> gOpenDialog;
int gListener = 0;
}  // namespace

void SignService::SetOpenDialog(std::function<void()> open) {
    gOpenDialog = std::move(open);
}

void SignService::Load() {
    _lastSignTime = PlayerPrefsAES::GetLongOrDefault(kLastSignKey, 0);
    SignedCount = std::clamp(PlayerPrefsAES::GetIntOrDefault(kCountKey, 0), 0, kDays);
    try {
        SignTable::Load();
    } catch (const std::exception&) {
        // Logged by row; the dialog then offers nothing.
    }
    // On the game's own bus, which outlives a restarted client.
    GameEvents::Remove(gListener);
    // The handler looks the service up at each event instead of capturing this, so it stays valid
    // after the service is replaced or dropped.
    gListener = GameEvents::Register("MainBoardShow", [] {
        SignService* sign = Services::Sign.get();
        if (sign && sign->CheckSign() && gOpenDialog) gOpenDialog();
    });
}

void SignService::LoadDefaults() {
    _lastSignTime = 0;
    SignedCount = 0;
}

bool SignService::CheckSign() {
    if (_lastSignTime == 0) return true;
    if (AlreadyGet()) return false;
    const engine::Clock& clock = engine::Clock::Current();
    // One second before today's midnight lies in yesterday, whatever that day's length.
    const int64_t yesterday = clock.LocalMidnight(TimeUtil::TodayStamp() - 1);
    // Last signed Monday 20:00, asked on Wednesday: the limit is Tuesday 00:00, so the run
    // restarts. Asked on Tuesday, the limit is Monday 00:00 and the count stays.
    if (_lastSignTime < yesterday || SignedCount >= kDays) SignedCount = 0;
    return true;
}

// A sign-in time ahead of the clock, as after setting it back, also counts as taken.
bool SignService::AlreadyGet() const {
    return _lastSignTime != 0 && _lastSignTime >= TimeUtil::TodayStamp();
}

std::optional<int> SignService::TodayIndex() {
    // CheckSign leaves the count alone when no sign-in time is stored, so a full count can still
    // arrive here.
    if (!CheckSign() || SignedCount >= kDays) return std::nullopt;
    return SignedCount;
}

std::optional<int> SignService::SignIn(bool byAd) {
    const std::optional<int> index = TodayIndex();
    if (!index) return std::nullopt;
    int coins = 0;
    try {
        coins = SignTable::Load().at(static_cast<size_t>(*index)).Coin;
    } catch (const std::exception&) {
        return std::nullopt;
    }
    // Doubling stops at the int limit: 1073741823 still gives 2147483646, anything higher gives
    // INT32_MAX.
    if (byAd) coins = coins > INT32_MAX / 2 ? INT32_MAX : coins * 2;
    // The day is marked and committed before the coins are paid, so a stop in between cannot leave
    // it open for a second payment.
    _lastSignTime = TimeUtil::Timestamp();
    SignedCount = *index + 1;
    SaveStatus();
    // The profile stores itself and the sign-in state together.
    if (Services::Common) Services::Common->ChangeItemAmount(ItemType::Coin, coins);
    engine::Log::Info("[Sign] day " + std::to_string(SignedCount) + " signed, " +
                      std::to_string(coins) + " coins");
    return coins;
}

void SignService::SaveStatus() {
    PlayerPrefsAES::SetLong(kLastSignKey, _lastSignTime);
    PlayerPrefsAES::SetInt(kCountKey, SignedCount);
    engine::Prefs::Save();
}

}  // namespace game
