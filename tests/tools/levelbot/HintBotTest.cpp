#include <gtest/gtest.h>

#include <filesystem>

#include "tests/support/TempFolder.h"
#include "tools/levelbot/HintBot.h"

namespace {

const std::filesystem::path kAssets = std::filesystem::path(TILESTACK_SOURCE_DIR) / "assets";

// The packaged first levels must teach: the game's own hint wins nearly every deal, and the
// first level every one.
TEST(HintBotTest, TheFirstTenPackagedLevelsAreWonByTheHint) {
    constexpr int kDeals = 20;
    levelbot::HintBot bot(kAssets);
    ASSERT_GE(bot.LevelCount(), 10);
    for (int level = 1; level <= 10; ++level) {
        int won = 0;
        for (int d = 0; d < kDeals; ++d) {
            const levelbot::DealResult r = bot.Play(level, static_cast<uint64_t>(d));
            EXPECT_GT(r.moves, 0) << "level " << level << " deal " << d;
            won += r.won ? 1 : 0;
        }
        EXPECT_GE(won * 10, kDeals * 9) << "level " << level << ": won " << won << "/" << kDeals;
        if (level == 1) {
            EXPECT_EQ(won, kDeals);
        }
    }
}

// A deal repeats with its seed, and the bot's verdict matches the board: a won deal leaves
// no tile, a lost one a full tray or a hint with no move.
TEST(HintBotTest, DealsRepeatAndResultsMatchTheBoard) {
    levelbot::HintBot bot(kAssets);
    const game::TilePuzzle& puzzle = bot.Puzzle();
    for (int level : {1, 10, bot.LevelCount()}) {
        const levelbot::DealResult a = bot.Play(level, 3);
        const int left = puzzle.SquareLeft();
        const int inTray = puzzle.Occupation();
        const levelbot::DealResult b = bot.Play(level, 3);
        EXPECT_EQ(a.won, b.won) << level;
        EXPECT_EQ(a.moves, b.moves) << level;
        EXPECT_EQ(a.greyTaken, b.greyTaken) << level;
        if (a.won) {
            EXPECT_EQ(left, 0) << level;
        } else {
            EXPECT_TRUE(a.stuck || inTray == puzzle.TrayLength()) << level;
        }
    }
}

// A level the table cannot deal is a loss, not a hang or a crash.
TEST(HintBotTest, ALevelThatCannotBeDealtIsLost) {
    testing_support::TempFolder dir;
    namespace fs = std::filesystem;
    fs::create_directories(dir / "assets");
    for (const char* f : {"AESKey.json", "DESKey.json"})
        fs::copy_file(kAssets / f, dir / "assets" / f);
    fs::copy(kAssets / "Atlas", dir / "assets/Atlas");
    dir.Write("assets/Data.json",
              R"({"Floor": {"Values": [[1, 1, 4, "[[1,1],[2,1],[3,1],[4,1]]"]]},
                  "Level": {"Values": [[1, 1, 4, "1", 2]]}})");
    levelbot::HintBot bot(dir / "assets");
    const levelbot::DealResult r = bot.Play(1, 0);
    EXPECT_FALSE(r.won);
    EXPECT_TRUE(r.stuck);
    EXPECT_EQ(r.moves, 0);
}

}  // namespace
