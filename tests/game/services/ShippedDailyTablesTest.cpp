// The sign-in and lucky-spin tables the game ships pass their own loaders' checks whole.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "game/services/LuckyItem.h"
#include "game/services/SignData.h"
#include "game/services/TableFaults.h"
#include "json/JToken.h"

namespace {

// A missing file reads as empty text, which does not parse. The failure then names the table, and
// the loader gets a default token instead of an empty optional being read.
kitbase::json::JToken Shipped(const std::string& name) {
    std::ifstream in(std::filesystem::path(TILESTACK_SOURCE_DIR) / "assets" / (name + ".json"));
    std::stringstream text;
    text << in.rdbuf();
    auto token = kitbase::json::JToken::Parse(text.str());
    EXPECT_TRUE(token.has_value()) << name;
    return token ? *token : kitbase::json::JToken();
}

TEST(ShippedDailyTablesTest, SevenSignInDaysNumberedInOrder) {
    game::TableFaults faults("SignData");
    const auto days = game::SignTable::Parse(Shipped("SignData"), faults);
    EXPECT_TRUE(faults.Empty());
    ASSERT_EQ(days.size(), 7u);
    for (size_t i = 0; i < days.size(); ++i) {
        // The row's position gives the day: index 0 is day 1 and index 6 is day 7.
        EXPECT_EQ(days[i].Day, static_cast<int>(i) + 1);
        EXPECT_GT(days[i].Coin, 0);
    }
}

TEST(ShippedDailyTablesTest, SixWheelSectorsThatCanAllBeWon) {
    game::TableFaults faults("SpinData");
    const auto prizes = game::SpinTable::Parse(Shipped("SpinData"), faults);
    EXPECT_TRUE(faults.Empty());
    ASSERT_EQ(prizes.size(), 6u);
    // The loader accepts a weight of 0, which the draw passes over, so the shipped rows need this
    // stricter check.
    for (const auto& prize : prizes) EXPECT_GT(prize.Weight(), 0);
}

}  // namespace
