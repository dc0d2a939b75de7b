#pragma once
// PiggyBank: the rules of the piggy bank's two withdrawals over the profile and "PigConfig".
// Button 0 pays the balance once after Ad1 videos, button 1 twice after Ad2; one video counts
// for both. Nothing can be taken out below Level1, and at most Level2 is shown and paid.

#include <array>
#include <string>

#include "game/services/CommonService.h"
#include "game/services/PigCongig.h"

namespace game {

class PiggyBank {
  public:
    struct Button {
        int need = 0;      // videos needed
        int progress = 0;  // videos counted
        bool on = false;   // can pay out
        std::string text;  // "progress/need"
    };
    struct View {
        int coinNum = 0;    // the balance shown, at most Level2
        float fill = 0.0f;  // balance / Level2 within 0..1; 0 for no capacity
        std::array<Button, 2> buttons;
    };
    enum class Outcome { BelowLevel1, NeedVideo, Paid };

    static constexpr int kMultiplier[2] = {1, 2};

    static View Read(const CommonService& profile, const PigCongig& config);
    // What a tap on button b (0 or 1) does now.
    static Outcome Decide(const CommonService& profile, const PigCongig& config, int b);
    // A watched video: the count goes up by one.
    static void CountVideo(CommonService& profile) { profile.SetWatchNum(); }
    // Pays button b's multiple of the shown balance into coins and empties the bank; the amount.
    static int PayOut(CommonService& profile, const PigCongig& config, int b);
};

}  // namespace game
