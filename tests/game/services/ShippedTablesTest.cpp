// The tables the game ships, read by the game's own loaders: every row passes its checks, the
// two level tables agree on the level count, and every level can be dealt from a picture set.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "game/puzzle/Level.h"
#include "game/puzzle/LevelLoader.h"
#include "game/puzzle/SquareConfig.h"
#include "game/services/ItemType.h"
#include "game/services/MiscConfig.h"
#include "game/services/PigCongig.h"
#include "game/services/TableFaults.h"
#include "json/JToken.h"

namespace {

using kitbase::json::JToken;

// Text that cannot be parsed fails the test under the table's name, and a default token is
// returned so that the loader can still run and report.
JToken Shipped(const std::string& name) {
    std::ifstream in(std::filesystem::path(TILESTACK_SOURCE_DIR) / "assets" / (name + ".json"));
    std::stringstream text;
    text << in.rdbuf();
    auto token = JToken::Parse(text.str());
    EXPECT_TRUE(token.has_value()) << name;
    return token ? *token : JToken();
}

// Puts one fault on a line for the failure message; without faults the text is empty.
std::string Faults(const game::TableFaults& f) {
    std::string out;
    for (const auto& m : f.Messages()) out += m + "\n";
    return out;
}

constexpr int kPicturesPerSet = 24;  // "p00".."p23" in every SquareSprite atlas

TEST(ShippedTablesTest, EveryTableLoadsWithoutFaultsAndTheLevelCountsAgree) {
    std::vector<std::shared_ptr<game::Floor>> floors;
    std::vector<std::shared_ptr<game::Level>> levels;
    game::TableFaults dataFaults("Data");
    // Both level tables are asserted, since comparing their counts means nothing if one failed to
    // load. The tables further down are independent and only expected.
    ASSERT_TRUE(game::SquareConfig::Parse(Shipped("Data"), floors, levels, dataFaults))
        << Faults(dataFaults);

    game::LevelLoader pairs;
    game::TableFaults levelFaults("Levels");
    ASSERT_TRUE(pairs.Parse(Shipped("Levels"), levelFaults)) << Faults(levelFaults);
    EXPECT_EQ(levels.size(), pairs.levelOrder.size());

    game::PigCongig pig;
    std::map<game::ItemType, int> costs;
    game::TableFaults pigFaults("PigConfig");
    EXPECT_TRUE(game::PigCongig::Parse(Shipped("PigConfig"), pig, costs, pigFaults))
        << Faults(pigFaults);

    // Apply fills the shared config, so it is cleared before and after; other tests must not see
    // the shipped values.
    game::MiscConfig::Reset();
    game::TableFaults miscFaults("MiscConfig");
    EXPECT_TRUE(game::MiscConfig::Apply(Shipped("MiscConfig"), miscFaults)) << Faults(miscFaults);
    game::MiscConfig::Reset();
}

TEST(ShippedTablesTest, EveryLevelDealsWholeTriplesFromOnePictureSet) {
    std::vector<std::shared_ptr<game::Floor>> floors;
    std::vector<std::shared_ptr<game::Level>> levels;
    game::TableFaults faults("Data");
    ASSERT_TRUE(game::SquareConfig::Parse(Shipped("Data"), floors, levels, faults));
    // Without this an empty table would pass, as the loop would check nothing.
    ASSERT_FALSE(levels.empty());
    int expected = 1;
    for (const auto& level : levels) {
        // Levels must be numbered from 1 without gaps, in table order.
        EXPECT_EQ(level->TheLevel(), expected++);
        EXPECT_EQ(level->TotalSquare() % 3, 0) << "level " << level->TheLevel();
        // The number of tiles laid out must match the number dealt, or places and pictures would
        // not come out even.
        EXPECT_EQ(level->TileCount(), level->TotalSquare()) << "level " << level->TheLevel();
        EXPECT_GE(level->TotalSprite(), 1) << "level " << level->TheLevel();
        EXPECT_LE(level->TotalSprite(), kPicturesPerSet) << "level " << level->TheLevel();
        // A picture needs at least one whole triple: 24 pictures, the most a set has, require 72
        // tiles or more.
        EXPECT_LE(level->TotalSprite() * 3, level->TotalSquare()) << "level " << level->TheLevel();
    }
}

}  // namespace
