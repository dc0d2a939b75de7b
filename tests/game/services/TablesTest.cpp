/*
 * Feeds good and faulty JSON to the loaders of the misc, level and pig tables and checks what they
 * accept, which fault they report first and what they leave behind. The parser tests work on text
 * alone: each case is parsed with its own fault list, and a refused misc or level table must leave
 * no values. The fixture tests go through packaged asset files and a download folder, where caches
 * and remembered errors count as well. There a changed file is only seen after the asset cache is
 * cleared, and MiscConfig also needs its own reset.
 */
#include <gtest/gtest.h>

#include "engine/assets/Resources.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/storage/DataFolder.h"
#include "framework/online/ResManager.h"

#include "game/puzzle/LevelLoader.h"
#include "game/services/LevelsService.h"
#include "game/services/MiscConfig.h"
#include "game/services/PigCongig.h"
#include "game/services/TableFaults.h"
#include "json/JToken.h"
#include "tests/framework/online/ResFixture.h"
#include "tests/game/services/ServicesFixture.h"

namespace {

using kitbase::json::JToken;

// One row of a parser test. The fault text decides both checks: whether the table must load and
// what the first message has to contain.
struct Case {
    const char* name;
    const char* table;
    const char* fault;  // part of the first fault; empty: the table loads
};

// Gives empty text when there is no fault, so callers can search the result without asking first.
std::string FirstFault(const game::TableFaults& f) {
    return f.Messages().empty() ? "" : f.Messages().front();
}

// Row order does not matter and unknown keys are passed over, but both known keys must occur
// exactly once with a whole number. A value of 5.5 is refused instead of rounded, and the text "5"
// is not converted.
TEST(MiscConfigTest, RowsAreCheckedAndThereAreNoDefaults) {
    const Case cases[] = {
        {"extra row, other order",
         R"j([{"Key":"SpinCount","Value":3},{"Key":"Extra","Value":"x"},{"Key":"AdToCoin","Value":40}])j",
         ""},
        {"duplicate",
         R"j([{"Key":"AdToCoin","Value":1},{"Key":"AdToCoin","Value":2},{"Key":"SpinCount","Value":3}])j",
         "MiscConfig: row 2: key \"AdToCoin\" occurs twice"},
        {"missing", R"j([{"Key":"AdToCoin","Value":1}])j", "the row \"SpinCount\" is missing"},
        {"text value", R"j([{"Key":"AdToCoin","Value":"5"},{"Key":"SpinCount","Value":3}])j",
         "row 1: AdToCoin is not a whole number"},
        {"fraction", R"j([{"Key":"AdToCoin","Value":5},{"Key":"SpinCount","Value":5.5}])j",
         "row 2: SpinCount is not a whole number"},
        {"no array", R"j({"AdToCoin":5})j", "not a JSON array"},
        {"row without key", R"j([5,{"Key":"AdToCoin","Value":1},{"Key":"SpinCount","Value":1}])j",
         "row 1: has no text \"Key\""},
    };
    for (const Case& c : cases) {
        // The values are static, so without the reset the 40 and 3 of the good first case would
        // still be there when a refused one is checked.
        game::MiscConfig::Reset();
        game::TableFaults faults("MiscConfig");
        const bool ok = game::MiscConfig::Apply(*JToken::Parse(c.table), faults);
        EXPECT_EQ(ok, c.fault[0] == '\0') << c.name;
        // An empty text is found at position 0 of any string, so this line says nothing about a
        // good table; the check of ok above decides that case.
        EXPECT_NE(FirstFault(faults).find(c.fault), std::string::npos)
            << c.name << ": " << FirstFault(faults);
        if (ok) {
            EXPECT_EQ(game::MiscConfig::AdToCoin, 40);
            EXPECT_EQ(game::MiscConfig::SpinCount, 3);
        } else {
            // Values are taken over only when the whole table is good. In the "missing" case the
            // AdToCoin row itself is valid with 1, and the field still stays 0.
            EXPECT_EQ(game::MiscConfig::AdToCoin, 0) << c.name;
        }
    }
}

// Rows are counted from 1 within their own list, but cells from 0, so "[5]" is the sixth cell.
// Level numbers must run without gaps: two rows allow 1 and 2, and a 5 breaks that. The grid
// depends on the layer: block (1,2) is refused on layer 9 but accepted on layer 1. The 99999999999
// does not fit in 32 bits and is refused as a bad block list instead of wrapping round.
TEST(LevelLoaderTest, RowsAreCheckedAndReportedByRow) {
    const Case cases[] = {
        {"blanks allowed",
         R"j({"Floor":{"Values":[[1,1,0," ( 1 , 2 )(3,4) "]]},"Level":{"Values":[[0,1,2,"1",2,50]]}})j",
         ""},
        {"duplicate floor key",
         R"j({"Floor":{"Values":[[1,1,0,"(1,1)"],[1,2,0,"(1,1)"]]},"Level":{"Values":[]}})j",
         "Levels: Floor row 2: layout key 1 occurs twice"},
        {"bad blocks", R"j({"Floor":{"Values":[[1,1,0,"(1;1)"]]},"Level":{"Values":[]}})j",
         "Levels: Floor row 1: the block list"},
        {"block outside", R"j({"Floor":{"Values":[[1,9,0,"(1,2)"]]},"Level":{"Values":[]}})j",
         "Levels: Floor row 1: block (1,2) lies outside the layer's 1x1 grid"},
        {"unknown key",
         R"j({"Floor":{"Values":[[1,1,0,"(1,1)"]]},"Level":{"Values":[[0,1,2,"1,5",2,50]]}})j",
         "Levels: Level row 1: layout key 5 has no \"Floor\" row"},
        {"duplicate level",
         R"j({"Floor":{"Values":[[1,1,0,"(1,1)"]]},"Level":{"Values":[[0,1,2,"1",2,50],[0,1,2,"1",2,50]]}})j",
         "Levels: Level row 2: level 1 occurs twice"},
        {"numbering",
         R"j({"Floor":{"Values":[[1,1,0,"(1,1)"]]},"Level":{"Values":[[0,1,2,"1",2,50],[0,5,2,"1",2,50]]}})j",
         "Levels: Level row 2: level number 5 breaks the sequence 1..2"},
        {"highest number",
         R"j({"Floor":{"Values":[[1,1,0,"(1,1)"]]},"Level":{"Values":[[0,1,2,"1",12,50]]}})j",
         "Levels: Level row 1: the highest number must be 1..9"},
        {"short row",
         R"j({"Floor":{"Values":[[1,1,0,"(1,1)"]]},"Level":{"Values":[[0,1,2,"1",2]]}})j",
         "Levels: Level row 1: [5] same percent is missing"},
        {"same percent",
         R"j({"Floor":{"Values":[[1,1,0,"(1,1)"]]},"Level":{"Values":[[0,1,2,"1",2,101]]}})j",
         "Levels: Level row 1: the same percent must be 0..100"},
        {"block twice",
         R"j({"Floor":{"Values":[[1,1,0,"(1,1)(2,2)( 1,1)"]]},"Level":{"Values":[]}})j",
         "Levels: Floor row 1: block (1,1) is listed twice"},
        {"no blocks", R"j({"Floor":{"Values":[[1,1,0," "]]},"Level":{"Values":[]}})j",
         "Levels: Floor row 1: the layout has no blocks"},
        {"huge number",
         R"j({"Floor":{"Values":[[1,1,0,"(1,99999999999)"]]},"Level":{"Values":[]}})j",
         "Levels: Floor row 1: the block list"},
    };
    for (const Case& c : cases) {
        // Each case gets its own loader, so the check for empty levels cannot be upset by an
        // earlier good table.
        game::LevelLoader loader;
        game::TableFaults faults("Levels");
        const bool ok = loader.Parse(*JToken::Parse(c.table), faults);
        EXPECT_EQ(ok, c.fault[0] == '\0') << c.name;
        EXPECT_NE(FirstFault(faults).find(c.fault), std::string::npos)
            << c.name << ": " << FirstFault(faults);
        // Levels are kept all or not at all. In "duplicate level" the first row is good, and still
        // no level may be left.
        EXPECT_EQ(loader.LevelDatas.empty(), !ok) << c.name;
    }
    game::LevelLoader loader;
    game::TableFaults faults("Levels");
    // After the refusals, this reads values back from the fixture's table: the blocks of layout 2
    // in their written order, and level 2 made of layouts 1 and 2.
    ASSERT_TRUE(loader.Parse(*JToken::Parse(services_test::kLevelsTable), faults));
    EXPECT_EQ(loader.FloorBlocks.at(2).Blocks, (std::vector<std::pair<int, int>>{{2, 3}, {3, 3}}));
    EXPECT_EQ(loader.LevelDatas.at(2).LevelFloors, (std::vector<int>{1, 2}));
    EXPECT_EQ(loader.LevelDatas.at(2).SamePercent, 50);
}

// Levels the number board cannot play load with the rest of the table and keep their reason.
TEST(LevelLoaderTest, UnplayableLevelsLoadWithTheirReason) {
    // Layouts 1 and 2 lie on layer 1 and share block (1,2); layout 3 lies on layer 2. Level 1 puts
    // layouts 1 and 3 together, which gives 2 + 2 = 4 cells, and the same block on different
    // layers is no clash.
    const char* table = R"j({"Floor":{"Values":[[1,1,0,"(1,1)(1,2)"],[2,1,0,"(1,2)(1,3)"],
        [3,2,0,"(1,1)(1,2)"]]},
        "Level":{"Values":[[0,1,4,"1,3",2,50],[0,2,3,"1,3",2,50],[0,3,6,"1,3",2,50],
        [0,4,4,"1,2",2,50]]}})j";
    game::LevelLoader loader;
    game::TableFaults faults("Levels");
    // Such a level is not a table fault. If it were, one of them would refuse the whole table and
    // take the playable levels with it.
    ASSERT_TRUE(loader.Parse(*JToken::Parse(table), faults)) << FirstFault(faults);
    EXPECT_EQ(loader.LevelDatas.at(1).refusal, "");
    // The 3 also differs from the 4 cells of the layouts, but only the odd count is told: a level
    // keeps a single reason.
    EXPECT_EQ(loader.LevelDatas.at(2).refusal, "its CellCount 3 is odd");
    EXPECT_EQ(loader.LevelDatas.at(3).refusal,
              "its CellCount 6 differs from the 4 cells its layouts give");
    EXPECT_EQ(loader.LevelDatas.at(4).refusal, "layouts 1 and 2 both fill (1,2) of layer 1");
}

// Both lists must be there, though the price list may be empty. A price row gives the item kind
// and then the price, so [102,120] sets Tips to 120. A kind that does not exist refuses the table
// instead of being skipped.
TEST(PigConfigTest, TheRowAndThePricesAreChecked) {
    const Case cases[] = {
        {"good",
         R"j({"PigConfig":{"Values":[[100,500,5,1,3,0,0]]},"ItemCost":{"Values":[[102,120]]}})j",
         ""},
        {"short", R"j({"PigConfig":{"Values":[[100,500,5]]},"ItemCost":{"Values":[]}})j",
         "PigConfig: PigConfig row 1: [3] Ad1 is missing"},
        {"no capacity", R"j({"PigConfig":{"Values":[[0,0,5,1,3,0,0]]},"ItemCost":{"Values":[]}})j",
         "Level2 (the capacity) must be above 0"},
        {"no row", R"j({"PigConfig":{"Values":[]},"ItemCost":{"Values":[]}})j", "has no row 1"},
        {"unknown kind",
         R"j({"PigConfig":{"Values":[[100,500,5,1,3,0,0]]},"ItemCost":{"Values":[[102,1],[777,1]]}})j",
         "PigConfig: ItemCost row 2: item kind 777 is no item kind"},
        {"no prices", R"j({"PigConfig":{"Values":[[100,500,5,1,3,0,0]]}})j",
         "\"ItemCost\".\"Values\" is missing"},
    };
    for (const Case& c : cases) {
        // The outputs are new for each case, so no price from an earlier table can remain in them.
        game::PigCongig config;
        std::map<game::ItemType, int> costs;
        game::TableFaults faults("PigConfig");
        const bool ok = game::PigCongig::Parse(*JToken::Parse(c.table), config, costs, faults);
        EXPECT_EQ(ok, c.fault[0] == '\0') << c.name;
        EXPECT_NE(FirstFault(faults).find(c.fault), std::string::npos)
            << c.name << ": " << FirstFault(faults);
        if (ok) {
            EXPECT_EQ(config.Level2, 500);
            EXPECT_EQ(costs.at(game::ItemType::Tips), 120);
        }
    }
}

class PackagedTablesTest : public services_test::ServicesFixture {};

TEST_F(PackagedTablesTest, AFaultyMiscConfigFailsEveryUseWithTheSameError) {
    // The SpinCount row is left out, which is enough to fail the whole table.
    dir_.Write("assets/MiscConfig.json", R"j([{"Key":"AdToCoin","Value":1}])j");
    EXPECT_THROW(game::MiscConfig::Load(), game::TableError);
    dir_.Write("assets/MiscConfig.json", services_test::kMiscTable);  // read once only
    // With the asset cache empty, the good file could be read now. The second throw therefore
    // comes from what MiscConfig itself remembers of the first attempt.
    engine::Resources::ClearCache();
    EXPECT_THROW(game::MiscConfig::Load(), game::TableError);
    // Only this makes it forget the failure; the next load then reads the good file, which gives
    // 50.
    game::MiscConfig::Reset();
    EXPECT_NO_THROW(game::MiscConfig::Load());
    EXPECT_EQ(game::MiscConfig::AdToCoin, 50);
}

TEST_F(PackagedTablesTest, TheLevelCountNeedsBothTables) {
    // The good load comes first, so it is clear that the later failure is due to the changed file
    // alone.
    game::LevelsService levels;
    EXPECT_NO_THROW(levels.Load());
    EXPECT_EQ(levels.TotalLevel(), 3);
    dir_.Write("assets/Levels.json", "{ not json");
    engine::Resources::ClearCache();  // packaged assets are cached once read
    game::LevelsService broken;
    EXPECT_THROW(broken.Load(), game::TableError);
    // A failed load leaves the count at 0, so code that catches the error does not see a partial
    // number of levels.
    EXPECT_EQ(broken.TotalLevel(), 0);
}

// A downloaded "Levels" replaces the packaged one; one that cannot be used leaves the packaged
// table in use, with one error line naming it, so the game keeps its levels and its saves.
TEST_F(PackagedTablesTest, ADownloadedLevelTableThatCannotBeUsedFallsBackToThePackagedOne) {
    using testing_support::MakeZip;
    // Both levels use the same layout with two cells. The table has two levels against three in
    // the packaged one, so the count alone tells which table is in use.
    constexpr const char* kTwoLevels = R"j({"Floor": {"Values": [[1, 1, 0, "(1,1)(1,2)"]]},
        "Level": {"Values": [[0, 1, 2, "1", 2, 100], [0, 2, 2, "1", 3, 50]]}})j";
    struct Case {
        const char* name;
        std::string bundle;
        int levels;  // 3: the packaged table's count
    };
    const std::vector<Case> cases = {
        {"a usable table", MakeZip({{"Levels.json", kTwoLevels}}), 2},
        {"no bundle", "not a zip archive", 3},
        {"a bundle without the table", MakeZip({{"Other.json", kTwoLevels}}), 3},
        {"a table that is no JSON", MakeZip({{"Levels.json", "{\"Floor\": ["}}), 3},
        {"a table with a faulty row",
         MakeZip({{"Levels.json", R"j({"Floor": {"Values": [[1, 1, 0, "(1,1)"]]},
             "Level": {"Values": [[0, 1, 2, "9", 2, 0]]}})j"}}),
         3},
    };
    // Set before the first FullDownloadDir call, so that the bundles are looked for under the
    // test's own folder.
    engine::DataFolder::SetPath(dir_ / "data");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::filesystem::path file =
            std::filesystem::path(kitbase::ResManager::FullDownloadDir()) / "Levels";
        std::filesystem::create_directories(file.parent_path());
        // The unnamed stream is closed at the end of this statement, so the bundle is on disk
        // before the folder is read. Opening it this way also replaces the file of the previous
        // case, and binary mode keeps the archive's bytes unchanged.
        std::ofstream(file, std::ios::binary) << c.bundle;
        // Read again in each round, because the file under the same name has changed.
        kitbase::ResManager::GetOrCreate().ReadDownloadDir();
        std::vector<std::string> errors;
        // The sink writes into a list local to this round. It is removed right after the load,
        // before the list goes out of scope.
        const int sink = engine::Log::AddSink([&](engine::LogLevel level, std::string_view line) {
            if (level == engine::LogLevel::Error) errors.emplace_back(line);
        });
        game::LevelsService levels;
        EXPECT_NO_THROW(levels.Load());
        engine::Log::RemoveSink(sink);
        EXPECT_EQ(levels.TotalLevel(), c.levels);
        // Counts the error lines that name the downloaded table. Three levels mean the packaged
        // table was used, which must be told exactly once; a usable download must produce no such
        // line.
        int told = 0;
        for (const std::string& e : errors)
            told += e.find("downloaded \"Levels\"") != std::string::npos;
        EXPECT_EQ(told, c.levels == 3 ? 1 : 0);
    }
}

}  // namespace
