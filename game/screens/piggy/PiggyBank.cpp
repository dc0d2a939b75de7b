/*
 * Works out what the piggy bank shows and pays from the profile and its configuration, keeping no
 * state of its own. Decide and PayOut both go through Read, so the amount paid follows the capped
 * balance on screen.
 */
#include "game/screens/piggy/PiggyBank.h"

#include <algorithm>
#include <climits>

namespace game {

PiggyBank::View PiggyBank::Read(const CommonService& profile, const PigCongig& config) {
    View v;
    const int needs[2] = {config.Ad1, config.Ad2};
    for (int i = 0; i < 2; ++i) {
        Button& b = v.buttons[static_cast<size_t>(i)];
        b.need = needs[i];
        b.progress = profile.WatchNum;
        b.on = b.progress >= b.need;
        b.text = std::to_string(b.progress) + "/" + std::to_string(b.need);
    }
    const int balance = std::max(0, profile.Money);
    // With Level2 at 1000, a balance of 250 fills 0.25 and one of 1500 fills 1. A Level2 of 0
    // would divide by zero, so the bar stays empty and the balance below is left uncapped.
    v.fill = config.Level2 > 0
                 ? std::clamp(static_cast<float>(balance) / static_cast<float>(config.Level2), 0.0f,
                              1.0f)
                 : 0.0f;
    v.coinNum = config.Level2 > 0 ? std::min(balance, config.Level2) : balance;
    return v;
}

PiggyBank::Outcome PiggyBank::Decide(const CommonService& profile, const PigCongig& config, int b) {
    const View v = Read(profile, config);
    // The balance is tested before the videos, so nobody is asked to watch one for a bank still
    // too low to open.
    if (v.coinNum < config.Level1) return Outcome::BelowLevel1;
    if (!v.buttons[static_cast<size_t>(b & 1)].on) return Outcome::NeedVideo;
    return Outcome::Paid;
}

// Checks neither level nor videos, so call it only after Decide has answered Paid.
int PiggyBank::PayOut(CommonService& profile, const PigCongig& config, int b) {
    const View v = Read(profile, config);
    // Doubling is done in 64 bits and then capped, so a large balance cannot overflow int.
    const long long amount = static_cast<long long>(kMultiplier[b & 1]) * v.coinNum;
    const int paid = static_cast<int>(std::min<long long>(amount, INT_MAX));
    profile.ChangeItemAmount(ItemType::Coin, paid);
    profile.Money = 0;
    profile.WatchNum = 0;
    return paid;
}

}  // namespace game
