#pragma once
// The number-pair board's sounds. The win and lose dialogs play their own two.

namespace game::numbers {

struct AudioPath {
    static constexpr const char* NCellClear = "Audio/clear";
    static constexpr const char* GameWin = "Audio/win";
    static constexpr const char* GameLose = "Audio/lose";
};

}  // namespace game::numbers
