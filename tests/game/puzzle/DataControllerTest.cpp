/*
 * Exercises the data controller while a level is dealt, timed, held and reshuffled, and while
 * picture sets, themes and play counters change. The tests reach it through Data() and run against
 * the small tables and picture sets that the fixture writes to a temporary folder. Where the deal
 * alone matters they call InitLevelData(level, true); where tiles and a tray are needed they call
 * StartLevel, which deals on a board built in code. InitLevelData by itself leaves the game held,
 * so IsGameStart() stays false until that hold is released.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/security/PlayerPrefsAES.h"
#include "tests/game/puzzle/PuzzleFixture.h"
#include "tests/game/puzzle/TilePuzzleProbe.h"

namespace {

using game::DataController;
using game::GateReason;
using kitbase::security::PlayerPrefsAES;

class DataControllerTest : public puzzle_test::PuzzleFixture {
  protected:
    // A flat level of `tiles` layer-1 tiles wanting `pictures` pictures, added to the table.
    int AddLevel(int tiles, int pictures, int stated = -1) {
        // Tiles fill rows of nine from (0, 0), so 10 tiles give the whole of y = 0 plus (0, 1).
        auto floor = std::make_shared<game::Floor>(99, 1, tiles);
        for (int i = 0; i < tiles; ++i) floor->SetCellStatus(i % 9, i / 9, true);
        auto* config = game::SquareConfig::Instance();
        config->LevelData();
        // The level goes straight into the table, past the row checks that Load makes. That is how
        // a level without pictures, or one stating 12 tiles over a floor of 9, can reach
        // InitLevelData.
        config->levelData.push_back(std::make_shared<game::Level>(
            99, 99, stated < 0 ? tiles : stated, std::vector<std::shared_ptr<game::Floor>>{floor},
            pictures));
        // Level numbers start at 1, so the new table size is the number of the level just added: 4
        // for the first one after the fixture's three.
        return static_cast<int>(config->levelData.size());
    }
    // Keeps allocation order, so comparing with a literal list also checks which entries get the
    // larger counts.
    std::vector<int> Counts() {
        std::vector<int> out;
        for (const auto& e : Data()->Puzzle().Allocations()) out.push_back(e.count);
        return out;
    }
};

TEST_F(DataControllerTest, AllocationCountsAreMultiplesOfThreeSummingToTheTiles) {
    struct Case {
        int tiles, pictures;
        std::vector<int> counts;
    };
    // Tiles are shared out in triples, and triples left over after an even split go one each to
    // the first entries. 30 tiles over 4 pictures are 10 triples: 2 each with 2 over, hence 9, 9,
    // 6, 6.
    const Case cases[] = {{30, 4, {9, 9, 6, 6}},
                          {9, 3, {3, 3, 3}},
                          {27, 9, {3, 3, 3, 3, 3, 3, 3, 3, 3}},
                          {36, 5, {9, 9, 6, 6, 6}},
                          {12, 1, {12}}};
    for (const Case& c : cases) {
        const int level = AddLevel(c.tiles, c.pictures);
        ASSERT_TRUE(Data()->InitLevelData(level, true)) << c.tiles << "/" << c.pictures;
        EXPECT_EQ(Counts(), c.counts) << c.tiles << "/" << c.pictures;
        EXPECT_EQ(Data()->Puzzle().SquareLeft(), c.tiles);
        // Distinct pictures, all from the set.
        std::vector<game::Picture> used;
        for (const auto& e : Data()->Puzzle().Allocations()) used.push_back(e.picture);
        // std::unique drops only neighbouring equals, so the pictures must be sorted first; it
        // then returns end() exactly when no picture occurs twice.
        std::sort(used.begin(), used.end());
        EXPECT_EQ(std::unique(used.begin(), used.end()), used.end());
    }
}

TEST_F(DataControllerTest, LevelOneIsDealtPictureByPictureInAllocationOrder) {
    ASSERT_TRUE(Data()->InitLevelData(1, true));
    std::vector<game::Picture> order;
    for (const auto& e : Data()->Puzzle().Allocations()) order.push_back(e.picture);
    const auto& tiles = Data()->Puzzle().Tiles();
    ASSERT_EQ(tiles.size(), 27u);
    // Nine pictures with three tiles each: tiles 0 to 2 show order[0] and tile 26 shows order[8].
    // The size check above keeps i / 3 within the list.
    for (size_t i = 0; i < tiles.size(); ++i) EXPECT_EQ(tiles[i].picture, order[i / 3]) << i;
}

// Level 2 has 9 + 3 tiles and 4 pictures, which makes one triple per picture. The order of the
// deal is left unchecked.
TEST_F(DataControllerTest, OtherLevelsDealEveryPictureItsCount) {
    ASSERT_TRUE(Data()->InitLevelData(2, true));
    std::map<game::Picture, int> dealt;
    for (const auto& t : Data()->Puzzle().Tiles()) {
        ASSERT_NE(t.picture, nullptr);
        ++dealt[t.picture];
    }
    EXPECT_EQ(Data()->Puzzle().Tiles().size(), 12u);
    EXPECT_EQ(dealt.size(), 4u);
    for (const auto& [p, n] : dealt) EXPECT_EQ(n, 3);
}

// Each level breaks a different rule: no picture at all, 10 tiles that do not divide by three, a
// stated 12 against 9 real tiles, and 13 pictures where 39 tiles would divide evenly but no set is
// large enough.
TEST_F(DataControllerTest, LevelsThatCannotBeDealtFullyRefuseToStart) {
    const int noPictures = AddLevel(9, 0);
    const int notTriples = AddLevel(10, 2);
    const int wrongCount = AddLevel(9, 3, 12);
    const int tooMany = AddLevel(39, 13);  // the largest set has 12
    for (int level : {noPictures, notTriples, wrongCount, tooMany}) {
        EXPECT_FALSE(Data()->InitLevelData(level, true)) << level;
        // A refusal must not leave a half-dealt level behind, so the puzzle has no level data and
        // the game stays stopped.
        EXPECT_EQ(Data()->Puzzle().LevelData(), nullptr);
        EXPECT_FALSE(Data()->IsGameStart());
    }
    EXPECT_FALSE(Data()->InitLevelData(1, false));  // not a new game: nothing happens
}

TEST_F(DataControllerTest, ASetTooSmallForTheLevelFallsBackToSetZero) {
    Data()->ChangeSquareIndex(2);  // two pictures; level 1 wants nine
    ASSERT_EQ(Data()->SpritesInLevel().size(), 2u);
    ASSERT_TRUE(StartLevel(1));
    EXPECT_EQ(Data()->SpritesInLevel().size(), 12u);
    EXPECT_EQ(Data()->SpritesInLevel()[0]->atlas, "Atlas/SquareSprite_0");
    for (const auto& [key, ref] : Data()->Cells().Entries()) EXPECT_NE(ref->GetSprite(), nullptr);
}

// Level numbers are clamped at both ends of the table: 4 plays level 3 and 0 plays level 1.
TEST_F(DataControllerTest, ALevelBeyondTheTablePlaysTheLastOne) {
    ASSERT_TRUE(Data()->InitLevelData(4, true));  // "next" after the last of three
    EXPECT_EQ(Data()->PlayedLevel(), 3);
    EXPECT_EQ(Data()->Puzzle().LevelData()->TheLevel(), 3);
    ASSERT_TRUE(Data()->InitLevelData(0, true));
    EXPECT_EQ(Data()->PlayedLevel(), 1);
}

// Time() counts down from 100 while Gametime() counts up, and both depend on the gate being open.
// AddTime stops at 100 and the countdown stops at 0.
TEST_F(DataControllerTest, ClockRunsOnlyWhileTheGameStartsAndStaysWithinBounds) {
    ASSERT_TRUE(StartLevel(1));
    Data()->HoldGame(GateReason::Dialog);
    Step(1.0f);
    EXPECT_FLOAT_EQ(Data()->Puzzle().Time(), 100.0f);
    Data()->ReleaseGame(GateReason::Dialog);
    Step(2.0f);
    // The tolerance of 0.05 s equals three frames of 1/60 s, which leaves room for frame rounding.
    EXPECT_NEAR(Data()->Puzzle().Time(), 98.0f, 0.05f);
    EXPECT_NEAR(Data()->Gametime(), 2.0f, 0.05f);
    Data()->AddTime();
    EXPECT_LE(Data()->Puzzle().Time(), 100.0f);
    EXPECT_GE(Data()->Puzzle().Time(), 100.0f - 0.05f);
    // The probe sets the clock directly, which saves stepping through almost 100 seconds. Two
    // seconds from 0.5 would pass zero if the clock were not clamped.
    game::TilePuzzleProbe::SetTime(Data()->Puzzle(), 0.5f);
    Step(2.0f);
    EXPECT_FLOAT_EQ(Data()->Puzzle().Time(), 0.0f);
    EXPECT_FLOAT_EQ(Data()->GetTimePer(), 0.0f);
    game::TilePuzzleProbe::SetTime(Data()->Puzzle(), 99.0f);
    Data()->AddTime();
    EXPECT_FLOAT_EQ(Data()->Puzzle().Time(), 100.0f);
}

// Holds are kept per reason, and the game runs once none is left. Releasing Starting or Shuffle
// therefore must not lift the hold set by SetGameStart(false); with one shared flag, a timer would
// start play beneath an open dialog.
TEST_F(DataControllerTest, TimersNeverStartTheGameUnderAnotherReason) {
    ASSERT_TRUE(Data()->InitLevelData(1, true));
    EXPECT_FALSE(Data()->IsGameStart());
    Data()->SetGameStart(false);                // a dialog opens during the start delay
    Data()->ReleaseGame(GateReason::Starting);  // the board's 1.5 s timer
    EXPECT_FALSE(Data()->IsGameStart());
    Data()->SetGameStart(true);  // the dialog closes
    EXPECT_TRUE(Data()->IsGameStart());

    Data()->HoldGame(GateReason::Shuffle);
    Data()->SetGameStart(false);  // paused during the shuffle
    Data()->ReleaseGame(GateReason::Shuffle);
    EXPECT_FALSE(Data()->IsGameStart());
    Data()->SetGameStart(true);
    EXPECT_TRUE(Data()->IsGameStart());
}

TEST_F(DataControllerTest, ShuffleKeepsTheBoardsPictureMultisetAndTheTray) {
    ASSERT_TRUE(StartLevel(2));
    ASSERT_TRUE(Cell(3, 3, 2)->OnPointClick());
    Settle();
    auto boardPictures = [this] {
        std::map<game::Picture, int> m;
        // A tile in the tray keeps its entry in the cell map but its node is inactive, so this
        // filter counts the 11 tiles still on the board. Positions are ignored, since a shuffle
        // may move pictures but not change how many there are of each.
        for (const auto& [key, ref] : Data()->Cells().Entries())
            if (ref->node()->ActiveSelf()) ++m[ref->GetSprite()];
        return m;
    };
    const auto before = boardPictures();
    const game::Picture inTray = SlotCell(0)->GetSprite();
    std::vector<game::Picture> layout;
    for (int round = 0; round < 5; ++round) {
        Data()->ResetAllSprite();
        EXPECT_EQ(boardPictures(), before);
        EXPECT_EQ(SlotCell(0)->GetSprite(), inTray);
    }
}

TEST_F(DataControllerTest, EvaluateLevelSteps) {
    // The steps add 10, 30, 60 and 100, then end at -1, which stays put. A value outside the
    // chain, such as 7, is left alone.
    const std::pair<int, int> steps[] = {{6, 16},   {16, 46}, {46, 106}, {106, 206},
                                         {206, -1}, {-1, -1}, {7, 7}};
    for (auto [from, to] : steps) {
        Data()->EvaluateLevel = from;
        Data()->ChangeEvaluteLevel();
        EXPECT_EQ(Data()->EvaluateLevel, to) << from;
    }
}

TEST_F(DataControllerTest, PlayCountersPersistWithDefaultsWhenAbsent) {
    // Defaults are checked before anything is assigned, while the preferences store is still
    // empty.
    EXPECT_EQ(Data()->EvaluateLevel, 6);
    EXPECT_EQ(Data()->SquareIndex(), 0);
    EXPECT_FALSE(Data()->IsEvaluate);
    Data()->ChangeSquareIndex(1);
    Data()->ChangeSceneIndex(1);
    Data()->GameTimes = 4;
    // This value does not fit in 32 bits, so it also proves that the stamp is stored and read as a
    // long.
    Data()->PauseInterStamp = 1767225600123;
    Data()->IsEvaluate = true;
    Data()->EvaluateLevel = 46;
    Data()->Save();
    // Reading the store directly shows what Save wrote. Each fallback differs from the expected
    // value, so a missing key cannot pass.
    EXPECT_EQ(PlayerPrefsAES::GetInt("DataController_strSquareIndex", 0), 1);
    EXPECT_EQ(PlayerPrefsAES::GetInt("DataController_strSceneIndex", 0), 1);
    EXPECT_EQ(PlayerPrefsAES::GetInt("DataController_strGameTimes", 0), 4);
    EXPECT_EQ(PlayerPrefsAES::GetLong("DataController_strPauseInterStamp", 0), 1767225600123);
    EXPECT_TRUE(PlayerPrefsAES::GetBool("DataController_strIsEvaluate", false));
    EXPECT_EQ(PlayerPrefsAES::GetInt("DataController_strEvaluateLevel", 0), 46);
    EXPECT_EQ(Data()->GetItemCost(game::ItemType::Tips), 120);
    EXPECT_EQ(Data()->GetItemCost(game::ItemType::Coin), 0);
    EXPECT_EQ(Data()->GetPigCongig().Level2, 500);
}

TEST_F(DataControllerTest, MissingSetsAndThemesAreIgnored) {
    // The fixture writes picture sets 0 to 2 and themes 0 and 1, so set 7 and theme 5 do not
    // exist. The index keeps its old value, and the ignored theme raises no SceneChange.
    Data()->ChangeSquareIndex(7);
    EXPECT_EQ(Data()->SquareIndex(), 0);
    EXPECT_EQ(Data()->SpritesInLevel().size(), 12u);
    Data()->ChangeSceneIndex(5);
    EXPECT_EQ(Data()->SceneIndex(), 0);
    EXPECT_TRUE(events.empty());
    Data()->ChangeSceneIndex(1);
    EXPECT_EQ(Data()->GetSceneImage(), "Theme/i_skin_1");
    EXPECT_EQ(events, (std::vector<std::string>{"SceneChange"}));
}

// Sets 0 and 1 use the same picture names, p00 to p11, so each tile can find its counterpart by
// name. The name is copied before the switch because the tray tile's picture is replaced.
TEST_F(DataControllerTest, SwitchingSetsRepicksBoardAndTrayByName) {
    ASSERT_TRUE(StartLevel(1));
    ASSERT_TRUE(Cell(0, 0, 1)->OnPointClick());
    const std::string trayName = SlotCell(0)->GetSprite()->name;
    Data()->ChangeSquareIndex(1);
    EXPECT_EQ(SlotCell(0)->GetSprite()->atlas, "Atlas/SquareSprite_1");
    EXPECT_EQ(SlotCell(0)->GetSprite()->name, trayName);
    for (const auto& [key, ref] : Data()->Cells().Entries())
        EXPECT_EQ(ref->GetSprite()->atlas, "Atlas/SquareSprite_1");
}

// Position and layer identify one cell. A second registration returns false and the first cell
// stays in the map.
TEST_F(DataControllerTest, ASecondCellForOneTripletIsRefused) {
    ASSERT_TRUE(StartLevel(1));
    auto* extra = engine::Node::Create("x")->AddComponent<game::SquareCell>();
    EXPECT_FALSE(Data()->RegisterCell(0, 0, 1, extra));
    EXPECT_NE(Data()->Cells().Find(0, 0, 1), extra);
}

}  // namespace
