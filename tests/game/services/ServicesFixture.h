/*
 * Gives service tests small known tables and a wall clock that moves only when a test moves it. A
 * fixture built on this one calls the base SetUp before using the clock, and the base TearDown
 * after its own clean-up.
 */
#pragma once
// The puzzle fixture plus the meta-game's tables and a manual wall clock.

#include <memory>
#include <string>

#include "engine/core/Clock.h"
#include "framework/security/PlayerPrefsAES.h"
#include "game/services/MiscConfig.h"
#include "tests/game/puzzle/PuzzleFixture.h"

namespace services_test {

inline constexpr const char* kLevelsTable = R"j({
  "Floor": {"Values": [[1, 1, 0, "(1,1)(1,2)"], [2, 2, 0, "( 2 , 3 )(3,3)"]]},
  "Level": {"Values": [[0, 1, 4, "1,2", 2, 100], [0, 2, 4, "1,2", 3, 50], [0, 3, 2, "1", 9, 0]]}
})j";

inline constexpr const char* kMiscTable =
    R"j([{"Key": "AdToCoin", "Value": 50}, {"Key": "SpinCount", "Value": 5}])j";

class ServicesFixture : public puzzle_test::PuzzleFixture {
  protected:
    void SetUp() override {
        PuzzleFixture::SetUp();
        // The clock counts in milliseconds; the added ten hours are 36,000,000 of them.
        clock_ = std::make_shared<engine::ManualClock>(1767225600000 + 10 * 3600 * 1000);
        engine::Clock::SetCurrent(clock_);
        // The config is shared by the whole process, so it is cleared before and after a test to
        // keep values from carrying over.
        game::MiscConfig::Reset();
    }
    void TearDown() override {
        PuzzleFixture::TearDown();
        engine::Clock::SetCurrent(nullptr);
        game::MiscConfig::Reset();
    }
    void WriteExtraAssets() override {
        dir_.Write("assets/Levels.json", kLevelsTable);
        dir_.Write("assets/MiscConfig.json", kMiscTable);
    }
    static std::string Stored(const char* key) {
        return kitbase::security::PlayerPrefsAES::GetString(key, "");
    }

    std::shared_ptr<engine::ManualClock> clock_;
};

}  // namespace services_test
