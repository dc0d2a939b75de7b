// The lucky spin without a view: the draw by weight with a stub random source, the stopping
// angle and the ease of a turn, the 30-minute cool-down with its event and countdown text (a
// stored past time, a clock set back), and the wheel table's checks.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "framework/security/PlayerPrefsAES.h"
#include "game/screens/daily/SpinWheel.h"
#include "game/services/GameEvents.h"
#include "game/services/LuckyItem.h"
#include "game/services/SpinService.h"
#include "json/JToken.h"
#include "tests/game/services/ServicesFixture.h"

namespace {

using game::ItemType;
using game::LuckyItem;
using game::SpinWheel;
using kitbase::security::PlayerPrefsAES;

// Every sector gets the same coin prize, so results differ only by index and weight.
std::vector<LuckyItem> Wheel(std::vector<int> weights) {
    std::vector<LuckyItem> items;
    for (int w : weights) items.emplace_back(ItemType::Coin, 10, w);
    return items;
}

// Weights 3, 2, 1, 0, 0, 4 total 10, with running sums 3, 5, 6, 6, 6, 10. The draw takes the first
// sector whose sum exceeds r: r = 2 stays in sector 0, r = 3 moves on to 1, r = 5 gives 2, and r =
// 6 passes over the two sectors without weight to reach 5.
TEST(SpinWheelTest, TheDrawWalksTheCumulativeWeights) {
    struct Case {
        std::vector<int> weights;
        int r;         // what the stub source draws
        int expected;  // the sector
    } cases[] = {
        {{3, 2, 1, 0, 0, 4}, 0, 0},  {{3, 2, 1, 0, 0, 4}, 2, 0}, {{3, 2, 1, 0, 0, 4}, 3, 1},
        {{3, 2, 1, 0, 0, 4}, 4, 1},  {{3, 2, 1, 0, 0, 4}, 5, 2}, {{3, 2, 1, 0, 0, 4}, 6, 5},
        {{3, 2, 1, 0, 0, 4}, 9, 5},  {{0, 0, 1, 0, 0, 0}, 0, 2}, {{-5, 0, 1, 0, 0, 0}, 0, 2},
        {{-5, 2, 0, 0, 0, 0}, 1, 1},
    };
    for (const Case& c : cases) {
        // Stays -1 if the source is not asked at all, which then fails the comparison with the
        // sum.
        int total = -1;
        const int got = SpinWheel::GetLuckyIndex(Wheel(c.weights), [&](int t) {
            total = t;
            return c.r;
        });
        EXPECT_EQ(got, c.expected) << "r=" << c.r;
        int sum = 0;
        for (int w : c.weights) sum += w > 0 ? w : 0;
        EXPECT_EQ(total, sum);  // negative weights count as 0
    }
}

// With a total of 0 there is no number to draw, so the source must stay untouched and -1 stands
// for no sector. An empty wheel gives the same answer.
TEST(SpinWheelTest, NoWeightAtAllWinsNothingWithoutDrawing) {
    for (const auto& weights :
         {std::vector<int>{0, 0, 0, 0, 0, 0}, {-1, -2, 0, 0, 0, 0}, std::vector<int>{}}) {
        bool drawn = false;
        EXPECT_EQ(SpinWheel::GetLuckyIndex(Wheel(weights),
                                           [&](int) {
                                               drawn = true;
                                               return 0;
                                           }),
                  -1);
        EXPECT_FALSE(drawn);
    }
}

TEST(SpinWheelTest, WeightsZeroZeroOneAlwaysStopOnTheThirdSector) {
    const auto items = Wheel({0, 0, 1, 0, 0, 0});
    // No stub is passed, so the default source draws; the runs must still agree because sector 2
    // holds the whole weight.
    for (int i = 0; i < 20; ++i) EXPECT_EQ(SpinWheel::GetLuckyIndex(items), 2);
    // A sector spans 60 degrees, so the middle of sector 2 lies at 2 * 60 + 30 = 150, and five
    // full turns add 1800.
    EXPECT_FLOAT_EQ(SpinWheel::FinalAngle(2), -(150.0f + 1800.0f));
}

TEST(SpinWheelTest, TheEaseStartsAndEndsAtRest) {
    // Progress outside 0 to 1 is held at the ends: -1 eases to 0 and 2 to 1.
    struct Case {
        float c, ease;
    } cases[] = {{0.0f, 0.0f}, {0.5f, 0.5f}, {1.0f, 1.0f}, {-1.0f, 0.0f}, {2.0f, 1.0f}};
    for (const Case& c : cases) EXPECT_FLOAT_EQ(SpinWheel::Ease(c.c), c.ease) << c.c;
    EXPECT_LT(SpinWheel::Ease(0.1f), 0.1f);  // slow start
    EXPECT_GT(SpinWheel::Ease(0.9f), 0.9f);  // slow end
}

TEST(SpinWheelTest, ATurnEndsExactlyOnItsSectorAndTheNextStartsFromThere) {
    SpinWheel wheel;
    wheel.Start(2);
    EXPECT_TRUE(wheel.Running());
    int steps = 0;
    bool ended = false;
    // The step limit ends the loop even if the turn does not.
    while (!ended && steps < 1000) {
        ended = wheel.Advance(0.07f);  // frames that never land on 4 s exactly
        ++steps;
    }
    EXPECT_TRUE(ended);
    // 57 frames make 3.99 s, so the 58th is the first to pass 4 s.
    EXPECT_EQ(steps, 58);
    EXPECT_FLOAT_EQ(wheel.Angle(), -1950.0f);
    // The next start drops the five whole turns, -1950 + 1800 = -150, so angles do not grow from
    // spin to spin.
    EXPECT_FLOAT_EQ(wheel.StartAngle(), -150.0f);
    // A turn that has ended does not report its end a second time.
    EXPECT_FALSE(wheel.Advance(0.1f));
    wheel.Start(0);
    wheel.Advance(SpinWheel::TurnTime / 2);
    // Half the time gives an ease of 0.5, so the wheel is midway between -150 and -1830, at -990.
    EXPECT_FLOAT_EQ(wheel.Angle(), -150.0f + (-1830.0f + 150.0f) * 0.5f);
    // This overshoots by half a turn time; the angle must still stop at the target.
    wheel.Advance(SpinWheel::TurnTime);
    EXPECT_FLOAT_EQ(wheel.Angle(), -1830.0f);
    EXPECT_FLOAT_EQ(wheel.StartAngle(), -30.0f);
}

// Counts how often CanSpin is raised. The listener holds this object's address, so TearDown clears
// the events before the fixture goes away.
class SpinCoolDownTest : public services_test::ServicesFixture {
  protected:
    void SetUp() override {
        ServicesFixture::SetUp();
        game::GameEvents::Reset();
        listener_ = game::GameEvents::Register("CanSpin", [this] { ++raised_; });
    }
    void TearDown() override {
        game::GameEvents::Reset();
        ServicesFixture::TearDown();
    }
    int64_t Now() const { return clock_->NowUnixSeconds(); }
    // Moves the wall clock and the engine together, because the rest is stored as wall time while
    // its end is noticed as frames run. The clock goes first so that a frame sees the new time.
    // Steps of 0.25 add up exactly in binary, so 1799 s is exactly 7196 steps.
    void RunSeconds(float s) {
        for (float t = 0; t < s; t += 0.25f) {
            clock_->AdvanceSeconds(0.25f);
            engine::Engine::Step(0.25f);
        }
    }
    int raised_ = 0;
    int listener_ = 0;
};

TEST_F(SpinCoolDownTest, APrizeRestsTheWheelThirtyMinutesThenCanSpinIsRaisedOnce) {
    game::SpinService spin;
    spin.Load();
    EXPECT_TRUE(spin.CanSpin());
    EXPECT_EQ(spin.TimeCountDownStr(), "00:00:00");
    spin.WatchAddTime();
    EXPECT_FALSE(spin.CanSpin());
    EXPECT_EQ(spin.NextTimeStamp(), Now() + 1800);
    EXPECT_EQ(PlayerPrefsAES::GetLongOrDefault(game::SpinService::kNextKey, 0), Now() + 1800);
    EXPECT_FALSE(PlayerPrefsAES::GetBoolOrDefault(game::SpinService::kCanSpinKey, true));
    EXPECT_EQ(spin.TimeCountDownStr(), "00:30:00");
    RunSeconds(1799.0f);
    EXPECT_FALSE(spin.CanSpin());
    EXPECT_EQ(spin.TimeCountDownStr(), "00:00:01");
    // Half a second more than the remaining second leaves room for a check after the deadline.
    RunSeconds(1.5f);
    EXPECT_TRUE(spin.CanSpin());
    EXPECT_EQ(raised_, 1);
    // Further frames with the wheel free must not raise the event again.
    RunSeconds(5.0f);
    EXPECT_EQ(raised_, 1);
}

// Both keys are written before Load, as an earlier run would have left them. Loading keeps the
// stored flag even though the time has passed; only a later check ends the rest.
TEST_F(SpinCoolDownTest, AStoredPastTimeEndsTheRestAtTheFirstCheck) {
    PlayerPrefsAES::SetLong(game::SpinService::kNextKey, Now() - 60);
    PlayerPrefsAES::SetBool(game::SpinService::kCanSpinKey, false);
    game::SpinService spin;
    spin.Load();
    EXPECT_FALSE(spin.CanSpin());
    // Between checks the countdown never goes below zero.
    EXPECT_EQ(spin.TimeCountDownStr(), "00:00:00");
    RunSeconds(1.25f);
    EXPECT_TRUE(spin.CanSpin());
    EXPECT_EQ(raised_, 1);
}

TEST_F(SpinCoolDownTest, AClockSetBackNeverStretchesTheRestPastThirtyMinutes) {
    game::SpinService spin;
    spin.Load();
    spin.WatchAddTime();
    // The stored time now lies 5 h 30 min ahead. The rest is cut to 30 minutes, so 1801 s of
    // running time are enough to end it.
    clock_->AdvanceSeconds(-5.0 * 3600);  // the clock is set back five hours
    EXPECT_EQ(spin.TimeCountDownStr(), "00:30:00");
    RunSeconds(1801.0f);
    EXPECT_TRUE(spin.CanSpin());
    EXPECT_EQ(raised_, 1);
}

TEST(SpinTableTest, TheTableIsCheckedWholeAndNegativeWeightsCountAsZero) {
    const std::string good =
        R"([{"ItemId":101,"Amount":50,"Weight":3},{"ItemId":102,"Amount":1,"Weight":-2},)"
        R"({"ItemId":103,"Amount":1,"Weight":0},{"ItemId":104,"Amount":1,"Weight":1},)"
        R"({"ItemId":101,"Amount":5,"Weight":1},{"ItemId":101,"Amount":9,"Weight":1}])";
    // The tables refused have one row, seven rows, an unknown item 999, and a last one that
    // combines item 0, amount 0 and a weight given as text. The seventh row is added by cutting
    // the closing bracket off the good table.
    struct Case {
        std::string table;
        bool good;
    } cases[] = {
        {good, true},
        {R"([{"ItemId":101,"Amount":50,"Weight":3}])", false},
        {good.substr(0, good.size() - 1) + R"(,{"ItemId":101,"Amount":1,"Weight":1}])", false},
        {R"([{"ItemId":999,"Amount":50,"Weight":3},{"ItemId":102,"Amount":1,"Weight":1},)"
         R"({"ItemId":103,"Amount":1,"Weight":0},{"ItemId":104,"Amount":1,"Weight":1},)"
         R"({"ItemId":101,"Amount":5,"Weight":1},{"ItemId":101,"Amount":9,"Weight":1}])",
         false},
        {R"([{"ItemId":0,"Amount":50,"Weight":3},{"ItemId":102,"Amount":0,"Weight":1},)"
         R"({"ItemId":103,"Amount":1,"Weight":"1"},{"ItemId":104,"Amount":1,"Weight":1},)"
         R"({"ItemId":101,"Amount":5,"Weight":1},{"ItemId":101,"Amount":9,"Weight":1}])",
         false},
    };
    for (const Case& c : cases) {
        auto token = kitbase::json::JToken::Parse(c.table);
        ASSERT_TRUE(token.has_value()) << c.table;
        game::TableFaults faults("SpinData");
        const auto rows = game::SpinTable::Parse(*token, faults);
        EXPECT_EQ(faults.Empty(), c.good) << c.table;
        // One faulty row empties the whole result, so a wheel with missing sectors is not
        // returned.
        ASSERT_EQ(rows.size(), c.good ? 6u : 0u) << c.table;
        if (c.good) {
            EXPECT_EQ(rows[1].Weight(), 0);
            EXPECT_EQ(rows[0].Amount, 50);
            EXPECT_EQ(rows[3].Type, ItemType::Revoke);
        }
    }
}

}  // namespace
