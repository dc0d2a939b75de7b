// The --numbers flag: the number-pair board over the home screen, played by its own tip prop
// headless to the result line and exit code, winning its first five levels on most seeds, and
// drawn in a window with a level in progress.

#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <array>
#include <cstdlib>
#include <iostream>
#include <set>
#include <sstream>
#include <string>

#include "desktop/NumberHarness.h"
#include "desktop/Options.h"
#include "game/screens/numbers/Board.h"
#include "game/screens/numbers/NumberComponents.h"
#include "tests/game/screens/ScreensFixture.h"
#include "tests/support/ProgramRun.h"

namespace {

// Checks the number board in three ways: option parsing alone, the built program as a separate
// process, and the harness stepped frame by frame in this process. The program tests run on a
// generated assets folder and judge by exit code, output lines and, in the window case, the pixels
// of a screenshot. The in-process test repeats set-up and tear-down around each of its fifty games
// and reads the outcome from the player object and its redirected output. Its pass mark is a share
// of wins per level, not a fixed result for each seed.
TEST(NumberHarnessOptionsTest, TheNumbersFlagTakesALevelFromOne) {
    auto r = desktop::ParseOptions({"--numbers", "4", "--autoplay"});
    ASSERT_EQ(r.error, "");
    EXPECT_EQ(r.options.numbers, 4);
    EXPECT_FALSE(r.options.level.has_value());
    EXPECT_FALSE(desktop::ParseOptions({}).options.numbers.has_value());
    // 3.5 catches a parser that reads the leading 3 and drops the rest; 0 and -2 are whole numbers
    // below the first level.
    for (const char* bad : {"0", "-2", "x", "3.5"}) {
        EXPECT_NE(desktop::ParseOptions({"--numbers", bad}).error.find("--numbers"),
                  std::string::npos)
            << bad;
    }
    EXPECT_NE(desktop::ParseOptions({"--numbers"}).error, "");
    EXPECT_NE(desktop::Usage("tilestack").find("--numbers N"), std::string::npos);
}

class NumberProgramTest : public ::testing::Test {
  protected:
    void SetUp() override { screens_test::MakeAssets(dir_ / "assets", true); }
    // Both folders lie under dir_, which is new for each test, so no run sees progress saved by
    // another.
    std::string Flags(const std::string& more) {
        return "--assets " + (dir_ / "assets").string() + " --data-dir " +
               (dir_ / "data").string() + " " + more;
    }
    testing_support::TempFolder dir_;
};

TEST_F(NumberProgramTest, AutoplayWinsLevelOneHeadless) {
    const auto run = testing_support::RunTilestack(
        Flags("--headless --seed 5 --numbers 1 --autoplay --frames 2400"));
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("autoplay: numbers level 1 won\n"), std::string::npos)
        << run.output;
}

// Same seed and level as the winning run, but 120 frames instead of 2400: the run ends before any
// result line, and that alone must turn the exit code to 1.
TEST_F(NumberProgramTest, AutoplayFailsTheRunWhenNoLevelWasWon) {
    const auto run = testing_support::RunTilestack(
        Flags("--headless --seed 5 --numbers 1 --autoplay --frames 120"));
    EXPECT_EQ(run.exitCode, 1) << run.output;
    EXPECT_EQ(run.output.find("autoplay:"), std::string::npos) << run.output;
}

TEST_F(NumberProgramTest, ALevelInProgressIsDrawnInTheWindow) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display";
    const std::string shot = (dir_ / "numbers.png").string();
    const auto run = testing_support::RunTilestack(
        Flags("--seed 3 --numbers 5 --frames 240 --screenshot " + shot));
    ASSERT_EQ(run.exitCode, 0) << run.output;
    SDL_Surface* loaded = IMG_Load(shot.c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    // The loaded surface may have another pixel layout. RGBA32 puts red, green, blue and alpha in
    // that byte order on any machine, which the pixel lambda relies on.
    SDL_Surface* image = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    ASSERT_NE(image, nullptr);
    // The coordinates below are absolute, so they hold for this picture size alone.
    ASSERT_EQ(image->w, 540);
    ASSERT_EQ(image->h, 960);
    auto pixel = [&](int x, int y) {
        // Rows are stepped by pitch, in bytes, because a row may be padded beyond its four bytes
        // per pixel.
        const auto* row = static_cast<const uint8_t*>(image->pixels) + y * image->pitch;
        return std::array<int, 3>{row[x * 4], row[x * 4 + 1], row[x * 4 + 2]};
    };
    // The middle of the board holds numbered cells: their cream faces and coloured digits.
    std::set<int> colours;
    int cream = 0;
    for (int y = 330; y < 620; y += 2)
        for (int x = 150; x < 390; x += 2) {
            const auto p = pixel(x, y);
            // Each channel is cut to 16 steps and packed into 12 bits, so near shades count once:
            // 240, 225, 200 becomes 15, 14, 12, stored as 4076.
            colours.insert((p[0] / 16) << 8 | (p[1] / 16) << 4 | (p[2] / 16));
            // Red must beat blue by more than 10, which keeps plain white out. The grid takes 145
            // rows of 120 samples, 17400 in all, so the 200 asked for below is just over one
            // percent.
            if (p[0] > 220 && p[1] > 210 && p[2] > 180 && p[0] > p[2] + 10) ++cream;
        }
    EXPECT_GT(colours.size(), 30u);
    EXPECT_GT(cream, 200);
    // The clock bar is still nearly full.
    const auto sky = pixel(10, 480);
    EXPECT_GT(sky[2], sky[0]);
    SDL_FreeSurface(image);
    // A failed EXPECT does not end the test, so the picture is kept for a look even when the
    // colour checks fail.
    std::filesystem::copy_file(shot, TILESTACK_BIN_DIR "/numbers-board.png",
                               std::filesystem::copy_options::overwrite_existing);
}

// Levels 1 to 5 on the packaged table, ten seeds each, played by the harness in this process.
class NumberAutoplayTest : public screens_test::ScreensFixture {
  protected:
    // Set in the constructor so that it already holds when the base SetUp first runs.
    NumberAutoplayTest() { realTables_ = true; }
    // Emptied, like TearDown, because the framework calls them once per test while this test needs
    // a fresh game fifty times; it calls the base versions itself.
    void SetUp() override {}
    void TearDown() override {}
};

TEST_F(NumberAutoplayTest, LevelsOneToFiveAreWonOnMostSeeds) {
    int total = 0;
    for (int level = 1; level <= 5; ++level) {
        int won = 0;
        for (uint64_t seed = 1; seed <= 10; ++seed) {
            ScreensFixture::SetUp();
            game::numbers::RegisterNumberComponents();
            game::Services::Common->GuideDone = true;
            // Seeding after set-up and before Start gives the game the same random state whatever
            // set-up drew.
            engine::Random::Seed(seed);
            desktop::Options options;
            options.numbers = level;
            options.autoplay = true;
            ASSERT_TRUE(desktop::NumberHarness::Start(options));
            desktop::NumberPlayer* player = desktop::NumberHarness::Player();
            ASSERT_NE(player, nullptr);
            std::ostringstream lines;
            // The player writes through this pointer, so the stream has to outlive the stepping
            // loop.
            player->out = &lines;
            // At most 2700 steps of a thirtieth of a second, 90 seconds of game time. The loop
            // stops at the first result, so finished is 1 after a played level and 0 when time ran
            // out.
            for (int f = 0; f < 30 * 90 && player->finished == 0; ++f)
                engine::Engine::Step(1.0f / 30.0f);
            // An unset lastWon, as after a timeout, counts as not won.
            if (player->lastWon.value_or(false)) ++won;
            EXPECT_EQ(player->finished, 1) << "level " << level << " seed " << seed;
            if (player->finished) {
                EXPECT_EQ(lines.str(), "autoplay: numbers level " + std::to_string(level) +
                                           (player->lastWon.value_or(false) ? " won\n"
                                                                            : " lost\n"));
            }
            ScreensFixture::TearDown();
        }
        total += won;
        // Two losses in ten are allowed for each level separately, so a strong level cannot make
        // up for a weak one; the total is just printed.
        EXPECT_GE(won, 8) << "level " << level;
    }
    std::cout << "number levels 1-5: " << total << " of 50 runs won" << std::endl;
}

}  // namespace
