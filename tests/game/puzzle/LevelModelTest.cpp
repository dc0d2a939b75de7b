/*
 * Tests the level model at three depths: the grid and cover rules of floors, the lighting of tile
 * views as cells are removed and put back, and the loading of the level table from JSON. A Level
 * holds shared Floor records and answers from them whether a tile is covered. RemoveCell and
 * RevokeCell change those records and recolour the views found in a CellMap. Play has to run on a
 * CloneMe copy, because levels in the table can share a floor.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "json/JToken.h"
#include "game/puzzle/CellMap.h"
#include "game/puzzle/Level.h"
#include "game/puzzle/SquareCell.h"
#include "game/puzzle/SquareConfig.h"
#include "tests/game/puzzle/PuzzleFixture.h"

namespace {

using game::Floor;
using game::Level;
using kitbase::json::JToken;

// Positions here are zero-based, unlike those in the data table, which count from 1.
std::shared_ptr<Floor> FloorWith(int layer, std::vector<std::pair<int, int>> tiles) {
    auto f = std::make_shared<Floor>(0, layer, static_cast<int>(tiles.size()));
    for (auto [x, y] : tiles) f->SetCellStatus(x, y, true);
    return f;
}

// One tile above the layer-1 tile at (4, 4). The cases fit a layout in which layer n is shifted by
// (n - 1) / 2 cells on both axes. Layer 4's (2, 2) then spans 3.5 to 4.5 and overlaps the tile,
// which spans 4 to 5, while layer 3's (3, 3) lies exactly on it and (4, 4) misses it.
struct CoverCase {
    int layer;  // of the covering tile
    int x, y;   // its position
    bool covers;
};

// A layer-1 tile at (4, 4) and one tile above it.
TEST(LevelCoverTest, WhichTilesAboveCoverALayerOneTile) {
    const CoverCase cases[] = {
        {2, 4, 3, true},  {2, 4, 4, true},  {2, 3, 3, true},  {2, 3, 4, true},
        {2, 5, 4, false}, {2, 4, 5, false}, {2, 3, 5, false}, {2, 5, 5, false},
        {3, 3, 3, true},  {3, 4, 4, false}, {3, 3, 4, false}, {3, 4, 3, false},
        {4, 2, 2, true},  {4, 3, 3, true},  {4, 3, 2, true},  {4, 2, 3, true},
        {4, 4, 4, false}, {4, 1, 1, false}, {5, 2, 2, true},  {5, 3, 3, false},
        {6, 2, 2, true},  {6, 1, 1, true},  {6, 3, 3, false}, {6, 2, 3, false},
        {1, 4, 4, false},  // its own layer never covers it
    };
    for (const CoverCase& c : cases) {
        // Building the level directly skips the checks made by Load, so the stated count of 0 does
        // no harm here and the last case may hold two floors of layer 1.
        Level level(1, 1, 0, {FloorWith(1, {{4, 4}}), FloorWith(c.layer, {{c.x, c.y}})}, 1);
        EXPECT_EQ(level.IsCellCovered(4, 4, 1), c.covers)
            << "layer " << c.layer << " tile (" << c.x << ", " << c.y << ")";
    }
}

// Layer 3 has a 7 x 7 grid, so valid coordinates run from 0 to 6. Writes outside it are ignored
// and reads outside it give false. TileCount() reports the one cell that was set, not the 0 stated
// to the constructor.
TEST(LevelCoverTest, GridBounds) {
    Floor f(1, 3, 0);
    EXPECT_EQ(f.Size(), 7);
    f.SetCellStatus(0, 0, true);
    f.SetCellStatus(7, 0, true);  // outside: nothing
    f.SetCellStatus(-1, 2, true);
    EXPECT_TRUE(f.IsHearACell(0, 0));
    EXPECT_FALSE(f.IsHearACell(-1, 0));
    EXPECT_FALSE(f.IsHearACell(7, 0));
    EXPECT_EQ(f.TileCount(), 1);
}

class LevelLightingTest : public ::testing::Test {
  protected:
    // The position on the view and the key in the map must agree, because Colour asks the level
    // about the key and then paints the view stored under it.
    game::SquareCell* Add(int x, int y, int layer) {
        auto* c = engine::Node::Create("t")->AddComponent<game::SquareCell>();
        c->SetPos(x, y, layer);
        cells_.Add(game::CellKey(x, y, layer), c);
        return c;
    }
    // Sets the starting colours from the cover rule, as the walk over cells_ sees them, so it has
    // to run after the last Add.
    void Colour(Level& level) {
        for (const auto& [key, ref] : cells_.Entries()) {
            if (level.IsCellCovered(key.one, key.two, key.three))
                ref->SetGray();
            else
                ref->SetWhite();
        }
    }
    // Declared before cells_, so the engine is built first and destroyed after the map.
    engine::EngineInstance engine_;
    game::CellMap cells_;
};

TEST_F(LevelLightingTest, RemovingALayerOneTileLightsNothing) {
    Level level(1, 1, 0, {FloorWith(1, {{0, 0}, {1, 0}})}, 1);
    auto* other = Add(1, 0, 1);
    Add(0, 0, 1);
    // Greyed by hand although nothing covers it. If removing a layer-1 tile relit any neighbour on
    // that layer, this one would turn white and show it.
    other->SetGray();
    level.RemoveCell(0, 0, 1, cells_);
    EXPECT_FALSE(other->IsLit());
    EXPECT_FALSE(level.Levels()[0]->IsHearACell(0, 0));
}

TEST_F(LevelLightingTest, ALayerThreeTileOverAHoleLightsWhatNothingElseCovers) {
    // Layer 3 (1,1) lies over a hole of layer 2 and so covers layer 1 (2,2); layer 1 (3,3) is
    // also under layer 2 (3,3), which nothing covers.
    Level level(1, 1, 0,
                {FloorWith(1, {{2, 2}, {3, 3}}), FloorWith(2, {{3, 3}}), FloorWith(3, {{1, 1}})},
                1);
    auto* underHole = Add(2, 2, 1);
    auto* stillCovered = Add(3, 3, 1);
    auto* middle = Add(3, 3, 2);
    Add(1, 1, 3);
    Colour(level);
    ASSERT_FALSE(underHole->IsLit());
    ASSERT_FALSE(stillCovered->IsLit());
    ASSERT_TRUE(middle->IsLit());

    // Light and input change together: the tile under the hole becomes white and tappable, while
    // layer 1's (3,3) stays grey and deaf to taps because layer 2's (3,3) is still there.
    level.RemoveCell(1, 1, 3, cells_);
    EXPECT_TRUE(underHole->IsLit());
    EXPECT_TRUE(underHole->IsRaycastOn());
    EXPECT_FALSE(stillCovered->IsLit());
    EXPECT_FALSE(stillCovered->IsRaycastOn());

    level.RevokeCell(1, 1, 3, cells_);  // back on: the walk greys it again
    EXPECT_FALSE(underHole->IsLit());
    EXPECT_TRUE(middle->IsLit());
}

// Both levels point to one Floor, as table rows do when levels reuse them. The copy needs floors
// of its own; otherwise taking a tile in one game would leave a hole in the table and in the other
// level.
TEST(LevelCloneTest, PlayOnACopyLeavesTheTableAlone) {
    engine::EngineInstance engine;
    auto shared = FloorWith(1, {{0, 0}, {1, 1}, {2, 2}});
    Level a(1, 1, 3, {shared}, 1), b(2, 2, 3, {shared}, 1);
    EXPECT_EQ(a.Levels()[0], b.Levels()[0]);  // the table shares the record
    auto copyA = a.CloneMe();
    auto copyB = b.CloneMe();
    // An empty map is enough: the grid cell is cleared even when no view exists for it.
    game::CellMap none;
    copyA->RemoveCell(0, 0, 1, none);
    EXPECT_TRUE(shared->IsHearACell(0, 0));
    EXPECT_TRUE(copyB->Levels()[0]->IsHearACell(0, 0));
    EXPECT_FALSE(copyA->Levels()[0]->IsHearACell(0, 0));
    EXPECT_EQ(copyA->TheLevel(), 1);
    EXPECT_EQ(copyA->TotalSquare(), 3);
}

TEST(DataTableTest, BracketedAndPlainPositionListsAreTheSame) {
    engine::EngineInstance engine;
    auto* config = engine::Node::Create("c")->AddComponent<game::SquareConfig>();
    ASSERT_TRUE(config->Load(*JToken::Parse(puzzle_test::kDataTable)));
    const auto& levels = config->LevelData();
    ASSERT_EQ(levels.size(), 3u);
    // Table positions count from 1, so the pairs 4,4 then 4,5 then 5,4 become (3,3), (3,4) and
    // (4,3).
    const auto& plain = levels[1]->Levels()[1];  // "4,4,4,5,5,4"
    EXPECT_EQ(plain->level, 2);
    EXPECT_TRUE(plain->IsHearACell(3, 3));
    EXPECT_TRUE(plain->IsHearACell(3, 4));
    EXPECT_TRUE(plain->IsHearACell(4, 3));
    EXPECT_EQ(plain->TileCount(), 3);
    // The pointers are compared, so this checks that levels 2 and 3 share one record for Floor row
    // 3 rather than holding equal copies.
    EXPECT_EQ(levels[1]->Levels()[1], levels[2]->Levels()[1]);  // shared row
    EXPECT_EQ(levels[0]->TotalSprite(), 9);
}

struct FaultCase {
    const char* name;
    const char* table;
    const char* expected;  // part of the reported fault
};

// One fault anywhere refuses the whole table: Load returns false, LevelData() stays empty and
// LoadError() names the place. Rows are counted from 1 in these messages but columns from 0, so
// "[4]" is the fifth value. Positions are quoted as written in the table: (5,1) fails on layer 6,
// whose grid is 4x4.
TEST(DataTableTest, MalformedRowsAreReportedByRowAndTheTableIsRefused) {
    const FaultCase cases[] = {
        {"odd count", R"({"Floor":{"Values":[[1,1,1,"[[1,1],[2]]"]]},"Level":{"Values":[]}})",
         "Data: Floor row 1: the positions hold an odd count"},
        {"outside grid",
         R"({"Floor":{"Values":[[1,1,3,"1,1,2,2,3,3"],[2,6,1,"[[5,1]]"]]},"Level":{"Values":[]}})",
         "Data: Floor row 2: position (5,1) lies outside the 4x4 grid"},
        {"layer 7", R"({"Floor":{"Values":[[1,7,1,"1,1"]]},"Level":{"Values":[]}})",
         "Data: Floor row 1: layer 7 is outside 1..6"},
        {"missing row",
         R"({"Floor":{"Values":[[1,1,3,"1,1,2,2,3,3"]]},"Level":{"Values":[[1,1,3,"1,2",1]]}})",
         "Data: Level row 1: layer row 2 does not exist"},
        {"same layer twice",
         R"({"Floor":{"Values":[[1,1,3,"1,1,2,2,3,3"],[2,1,3,"4,4,5,5,6,6"]]},"Level":{"Values":[[1,1,6,"1,2",1]]}})",
         "Data: Level row 1: two layer rows have layer number 1"},
        {"wrong count",
         R"({"Floor":{"Values":[[1,1,3,"1,1,2,2,3,3"]]},"Level":{"Values":[[1,1,6,"1",1]]}})",
         "Data: Level row 1: states 6 tiles but its layers hold 3"},
        {"no pictures",
         R"({"Floor":{"Values":[[1,1,3,"1,1,2,2,3,3"]]},"Level":{"Values":[[1,1,3,"1",0]]}})",
         "Data: Level row 1: the picture count must be at least 1"},
        {"short row",
         R"({"Floor":{"Values":[[1,1,3,"1,1,2,2,3,3"]]},"Level":{"Values":[[1,1,3,"1"]]}})",
         "Data: Level row 1: [4] picture count is missing"},
        {"text number", R"({"Floor":{"Values":[[1,"1",3,"1,1,2,2,3,3"]]},"Level":{"Values":[]}})",
         "Data: Floor row 1: [1] layer is not a whole number"},
        {"no level part", R"({"Floor":{"Values":[]}})", "\"Level\".\"Values\" is missing"},
    };
    engine::EngineInstance engine;
    engine::Log::SetQuiet(true);
    for (const FaultCase& c : cases) {
        // A new config for each case keeps an earlier case's error or levels from affecting the
        // checks.
        auto* config = engine::Node::Create("c")->AddComponent<game::SquareConfig>();
        EXPECT_FALSE(config->Load(*JToken::Parse(c.table))) << c.name;
        EXPECT_TRUE(config->LevelData().empty()) << c.name;
        EXPECT_NE(config->LoadError().find(c.expected), std::string::npos)
            << c.name << ": " << config->LoadError();
    }
    // Quiet logging is global, so it is switched back for later tests. The loop uses EXPECT
    // checks, which do not leave the test on failure, so this line is still reached.
    engine::Log::SetQuiet(false);
}

}  // namespace
