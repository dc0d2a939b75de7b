// The skin and theme table: whole-table checks, first and later starts, per-map fallback of
// damaged or outgrown stored maps, unlocks that are stored at once and counted once, pages.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/storage/Prefs.h"
#include "json/JToken.h"
#include "game/services/TableData.h"
#include "tests/game/services/ServicesFixture.h"

namespace {

using game::TableData;

// A row holds the id, the unlock level, the skin and the theme. Ids 0 and 1 share level 0, and ids
// 2 and 3 share level 3, so one level can open several rows; id 4 at level 9 stays closed unless a
// test opens it.
constexpr const char* kTable = R"({"SkinUnlock": {"Values": [
  [0, 0, "skin_0", "theme_0"], [1, 0, "skin_1", "theme_1"], [2, 3, "skin_2", "theme_2"],
  [3, 3, "skin_3", "theme_3"], [4, 9, "skin_4", "theme_4"]]}})";

// One reported statistic. The parameters are kept as JSON text so that a test can compare them
// whole.
struct Stat {
    std::string id;
    std::string parameters;
};

class TableDataTest : public services_test::ServicesFixture {
  protected:
    void WriteExtraAssets() override {
        ServicesFixture::WriteExtraAssets();
        dir_.Write("assets/SkinUnlock.json", kTable);
    }
    void TearDown() override {
        // The shared instance behind Load holds a callback that captures this fixture, so it is
        // dropped before the fixture goes.
        TableData::Reset();
        ServicesFixture::TearDown();
    }
    // nextLevel is the level to be played next, so the levels below it count as won; the default
    // of 1 means none is. The maps are read from the prefs again on each call, and tests go on
    // with the reference from the latest one.
    TableData& Load(int nextLevel = 1) {
        return TableData::Load(nextLevel, [this](const std::string& id, kitbase::json::JObject p) {
            stats.push_back({id, kitbase::json::JToken(p).ToString()});
        });
    }
    // Drops the open store and reads it back from disk, as the next start would.
    void Restart() {
        // The path is copied before Close, because Open needs it when the old store is already
        // gone.
        const auto file = engine::Prefs::Store().File();
        engine::Prefs::Close();
        engine::Prefs::Open(file);
    }
    // Ids 0 to 4 are the rows of kTable, so one comparison covers the state of the whole table,
    // including the entries that must stay closed.
    static std::vector<bool> Skins(const TableData& t) {
        std::vector<bool> out;
        for (int id = 0; id < 5; ++id) out.push_back(t.IsSkinUnlock(id));
        return out;
    }
    static std::vector<bool> Themes(const TableData& t) {
        std::vector<bool> out;
        for (int id = 0; id < 5; ++id) out.push_back(t.IsThemeUnlock(id));
        return out;
    }

    // Filled in the order of reporting. A test that uses an unlock only to prepare its state
    // clears this before it checks.
    std::vector<Stat> stats;
};

// Rows are counted from 1 in the messages. The first case has a good row and then one with three
// cells, so its fault names row 2.
TEST_F(TableDataTest, FaultyRowsRefuseTheWholeTableNamingTheRow) {
    struct Case {
        const char* table;
        const char* fault;
    } cases[] = {
        {R"({"SkinUnlock": {"Values": [[0, 0, "s", "t"], [1, 2, "s"]]}})", "row 2"},
        {R"({"SkinUnlock": {"Values": [[0, 0, "s", "t"], ["1", 2, "s", "t"]]}})", "row 2"},
        {R"({"SkinUnlock": {"Values": [[0, 0, "s", "t"], [0, 2, "s", "t"]]}})", "occurs twice"},
        {R"({"SkinUnlock": {"Values": [[0, -1, "s", "t"]]}})", "row 1"},
        {R"({"SkinUnlock": {"Values": []}})", "no row"},
        {R"({"Other": {"Values": [[0, 0, "s", "t"]]}})", "SkinUnlock"},
    };
    for (const Case& c : cases) {
        // The list starts with the one default row instead of empty. A parser that added the good
        // first row before it met the bad second one would leave two rows here.
        std::vector<TableData::Row> rows = TableData::DefaultRows();
        game::TableFaults faults("SkinUnlock");
        EXPECT_FALSE(TableData::Parse(*kitbase::json::JToken::Parse(c.table), rows, faults)) << c.table;
        ASSERT_FALSE(faults.Empty()) << c.table;
        EXPECT_NE(faults.Messages().front().find(c.fault), std::string::npos) << faults.Messages().front();
        // rfind with position 0 can only match at the start, so the message has to begin with the
        // table's name.
        EXPECT_EQ(faults.Messages().front().rfind("SkinUnlock", 0), 0u) << faults.Messages().front();
        EXPECT_EQ(rows.size(), 1u) << "a refused table leaves the rows alone";
    }
}

TEST_F(TableDataTest, ABrokenPackagedTableOffersSetZeroAndTheGameGoesOn) {
    dir_.Write("assets/SkinUnlock.json", R"({"SkinUnlock": {"Values": [[0, "x"]]}})");
    // Set-up may already have read the good table, and packaged assets are cached once read.
    // Without this the broken text might not be seen.
    engine::Assets::ClearCache();
    TableData& t = Load();
    // The default list with its single row takes over, and id 0 is open in it for both skins and
    // themes, so there is something to use.
    ASSERT_EQ(t.Rows().size(), 1u);
    EXPECT_TRUE(t.IsSkinUnlock(0));
    EXPECT_TRUE(t.IsThemeUnlock(0));
}

TEST_F(TableDataTest, FirstStartOpensLevelZeroRowsAndLaterStartsKeepTheStoredMaps) {
    TableData& first = Load();
    EXPECT_EQ(Skins(first), (std::vector<bool>{true, true, false, false, false}));
    EXPECT_EQ(Themes(first), (std::vector<bool>{true, true, false, false, false}));

    // A later start takes the stored maps, not the table's levels.
    engine::Prefs::SetString(TableData::kSkinKey,
                             R"([{"dict_key":0,"dict_value":true},{"dict_key":1,"dict_value":false},)"
                             R"({"dict_key":2,"dict_value":false},{"dict_key":3,"dict_value":false},)"
                             R"({"dict_key":4,"dict_value":true}])");
    // The stored skins contradict the table on purpose: id 1 is closed despite its level 0, and id
    // 4 is open despite its level 9. The themes' map was not touched and still holds what the
    // first start stored.
    TableData& second = Load();
    EXPECT_EQ(Skins(second), (std::vector<bool>{true, false, false, false, true}));
    EXPECT_EQ(Themes(second), (std::vector<bool>{true, true, false, false, false}));
}

TEST_F(TableDataTest, DamagedOrOutgrownMapsFallBackEachOnItsOwn) {
    // This stores a themes' map that levels alone would not give, with id 4 open. The unlock
    // reports a statistic, which is cleared so that the later check sees only new ones.
    Load(1).SetThemeUnlock(4);
    stats.clear();
    // The skins' map is damaged; the player had won levels 1..4 (the next level is 5).
    engine::Prefs::SetString(TableData::kSkinKey, "{not json");
    TableData& t = Load(5);
    // The skins are worked out again from the levels: with level 4 won, the rows at 0 and 3 open
    // and the one at 9 does not. The themes' map is readable, so ids 2 and 3 stay closed there
    // although their level is passed.
    EXPECT_EQ(Skins(t), (std::vector<bool>{true, true, true, true, false}));
    EXPECT_EQ(Themes(t), (std::vector<bool>{true, true, false, false, true})) << "kept as stored";

    // A stored map that misses a newer row gets the row, with the state its level gives.
    engine::Prefs::SetString(TableData::kThemeKey, R"([{"dict_key":4,"dict_value":true}])");
    TableData& grown = Load(5);
    // Id 4 comes from the stored map. Ids 0 to 3 are not in it and open by their levels 0, 0, 3
    // and 3.
    EXPECT_EQ(Themes(grown), (std::vector<bool>{true, true, true, true, true}));
    grown.SetThemeUnlock(4);
    EXPECT_TRUE(stats.empty()) << "no statistic for an entry already open";

    // Only the skins' map is missing.
    engine::Prefs::DeleteKey(TableData::kSkinKey);
    EXPECT_EQ(Skins(Load(1)), (std::vector<bool>{true, true, false, false, false}));
}

// Level 3 is named by rows 2 and 3, so two skins and two themes give four statistics, in table
// order within each kind.
TEST_F(TableDataTest, ALevelUnlocksEveryRowNamingItOnceAndStoresItAtOnce) {
    TableData& t = Load();
    t.UnlockSkinByLevel(3);
    t.UnlockThemeByLevel(3);
    ASSERT_EQ(stats.size(), 4u);
    EXPECT_EQ(stats[0].id, "Unlock_Wallpaper");
    EXPECT_EQ(stats[0].parameters, R"({"Auto":2})");
    EXPECT_EQ(stats[1].parameters, R"({"Auto":3})");
    EXPECT_EQ(stats[2].id, "Unlock_SquareTheme");
    EXPECT_EQ(stats[3].parameters, R"({"Auto":3})");

    // Replaying the level changes nothing and counts nothing.
    t.UnlockSkinByLevel(3);
    t.UnlockThemeByLevel(3);
    EXPECT_EQ(stats.size(), 4u);

    // On disk without any pause or quit.
    Restart();
    // This load says that no level is won, so ids 2 and 3 can only be open because the stored maps
    // say so.
    TableData& again = Load();
    EXPECT_EQ(Skins(again), (std::vector<bool>{true, true, true, true, false}));
    EXPECT_EQ(Themes(again), (std::vector<bool>{true, true, true, true, false}));
}

// Ids without a row are passed over without a statistic, and a repeated unlock counts once. The
// parameter name tells the ways apart: "AD" here, "Auto" for an unlock by level. Skins and themes
// are separate, so skin 4 leaves theme 4 closed.
TEST_F(TableDataTest, AVideoUnlocksAKnownIdOnly) {
    TableData& t = Load();
    t.SetSkinUnlock(77);
    t.SetThemeUnlock(-1);
    EXPECT_TRUE(stats.empty());
    t.SetSkinUnlock(4);
    t.SetSkinUnlock(4);
    ASSERT_EQ(stats.size(), 1u);
    EXPECT_EQ(stats[0].id, "Unlock_Wallpaper");
    EXPECT_EQ(stats[0].parameters, R"({"AD":4})");
    EXPECT_TRUE(t.IsSkinUnlock(4));
    EXPECT_FALSE(t.IsThemeUnlock(4));
}

TEST_F(TableDataTest, RefreshListsTableOrderWithStateAndTheIdInUse) {
    TableData& t = Load();
    // Theme 2 is still locked. The id in use is stored apart from the unlock state and is not
    // checked against it, so the list later shows this entry as in use and locked.
    t.SetCurUseThemeId(2);
    Restart();
    EXPECT_EQ(t.CurUseThemeId(), 2);
    EXPECT_EQ(t.CurUseSkinId(), 0);
    // The refresh builds the list and marks the entry whose id is passed in, so it has to run
    // before ThemeInfos is read.
    t.RefreshThemeData(t.CurUseThemeId());
    ASSERT_EQ(t.ThemeInfos().size(), 5u);
    EXPECT_EQ(t.ThemeInfos()[2].TemeId, 2);
    EXPECT_TRUE(t.ThemeInfos()[2].isCurrentUse);
    EXPECT_FALSE(t.ThemeInfos()[2].isUnlock);
    EXPECT_TRUE(t.ThemeInfos()[1].isUnlock);
    EXPECT_EQ(t.ThemeInfos()[4].unlockLevel, 9);
    t.RefreshSkinData(0);
    EXPECT_TRUE(t.SkinInfos()[0].isCurrentSelect);
    // Five entries fit on one page of nine.
    EXPECT_EQ(t.SkinGridDatas().size(), 1u);
}

// Ten entries split into 9 and 1, while 18 fill two pages without an empty third. No entries still
// give one empty page, so taking the last page is valid for an empty list too.
TEST(TablePagesTest, PagesHoldNineAndThereIsAlwaysOne) {
    struct Case {
        int entries;
        size_t pages;
        size_t last;
    } cases[] = {{0, 1, 0}, {1, 1, 1}, {8, 1, 8}, {9, 1, 9}, {10, 2, 1}, {18, 2, 9}, {20, 3, 2}};
    for (const Case& c : cases) {
        auto pages = TableData::SplitPages(std::vector<int>(static_cast<size_t>(c.entries), 1));
        EXPECT_EQ(pages.size(), c.pages) << c.entries;
        EXPECT_EQ(pages.back().size(), c.last) << c.entries;
    }
}

TEST(TableGuideTest, TheThreeTutorialTargetsByStep) {
    // Built directly, with an empty callback for statistics. Until the rectangles are injected,
    // asking for a target gives an empty result.
    TableData t(TableData::DefaultRows(), 1, {});
    EXPECT_FALSE(t.GetGuideTargetRect(game::GuideStepType::Tips));
    // The x values 1, 2 and 3 mark the position in the list, so the checks show that Revert takes
    // the first and Refresh the third.
    t.InjectGuidePosRect({engine::Rect(1, 0, 1, 1), engine::Rect(2, 0, 1, 1), engine::Rect(3, 0, 1, 1)});
    EXPECT_EQ(t.GetGuideTargetRect(game::GuideStepType::Revert)->x, 1);
    EXPECT_EQ(t.GetGuideTargetRect(game::GuideStepType::Refresh)->x, 3);
}

// The shipped table: it loads, and every row has its own wallpaper, tile set and icons.
TEST(ShippedSkinTableTest, EveryRowHasItsOwnPictures) {
    std::ifstream in(std::filesystem::path(TILESTACK_SOURCE_DIR) / "assets/SkinUnlock.json");
    std::stringstream text;
    text << in.rdbuf();
    auto table = kitbase::json::JToken::Parse(text.str());
    ASSERT_TRUE(table);
    std::vector<TableData::Row> rows;
    game::TableFaults faults("SkinUnlock");
    ASSERT_TRUE(TableData::Parse(*table, rows, faults));
    // A lower bound instead of an exact number lets the table grow without a change here.
    ASSERT_GE(rows.size(), 10u);
    // Together with the strictly rising levels below, this means that exactly one row is open on a
    // first start. Two rows on the same level, as in kTable, would fail here.
    EXPECT_EQ(rows.front().data.unlock_level, 0);
    // Unlock levels rise through the level table.
    for (size_t i = 1; i < rows.size(); ++i)
        EXPECT_GT(rows[i].data.unlock_level, rows[i - 1].data.unlock_level) << i;
    const std::filesystem::path assets = std::filesystem::path(TILESTACK_SOURCE_DIR) / "assets";
    // This is a plain text search. The quotes around the name matter: without them i_skin_1 would
    // also be found inside i_skin_10. A file that cannot be opened gives empty text and therefore
    // false.
    auto atlasHas = [&](const std::string& atlas, const std::string& sprite) {
        std::ifstream f(assets / ("Atlas/" + atlas + ".json"));
        std::stringstream s;
        s << f.rdbuf();
        return s.str().find("\"" + sprite + "\"") != std::string::npos;
    };
    for (const auto& r : rows) {
        // The picture names are built from the row's id, not from its skin and theme texts, so a
        // new row needs files numbered with its id.
        const std::string id = std::to_string(r.id);
        EXPECT_TRUE(std::filesystem::exists(assets / ("Theme/i_skin_" + id + ".png"))) << id;
        EXPECT_TRUE(std::filesystem::exists(assets / ("Atlas/SquareSprite_" + id + ".json"))) << id;
        EXPECT_TRUE(atlasHas("SkinIcon", "i_skin_" + id)) << id;
        EXPECT_TRUE(atlasHas("TemeIcon", "i_teme_" + id)) << id;
        EXPECT_TRUE(atlasHas("TrySkin", "i_try_skin_" + id)) << id;
    }
}

}  // namespace
