// The --level and --autoplay flags: the game plays itself headless to the result line and exit
// code, wins each of the first ten levels on nearly every seed, and draws a level in progress.

#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>
#include <sys/wait.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "desktop/GameHarness.h"
#include "desktop/Options.h"
#include "game/screens/guide/GuideBoard.h"
#include "tests/game/screens/ScreensFixture.h"
#include "tests/support/ProgramRun.h"

namespace {

using GameRun = testing_support::ProgramRun;

// Checks the self-playing game at two levels. The program tests launch it as a separate process
// through this wrapper and judge the exit code, the printed text or a screenshot. The level tests
// start the harness in this process and step the engine by hand at 60 steps a second, which lets
// them look at the player, the tiles and the tutorial between frames.
GameRun RunGame(const std::string& flags, const std::string& env = {}) {
    return testing_support::RunTilestack(flags, env);
}

TEST(HarnessOptionsTest, LevelAndAutoplayFlags) {
    auto r = desktop::ParseOptions({"--level", "12", "--autoplay"});
    ASSERT_EQ(r.error, "");
    EXPECT_EQ(r.options.level, 12);
    EXPECT_TRUE(r.options.autoplay);
    EXPECT_FALSE(desktop::ParseOptions({}).options.level.has_value());
    // Zero, a negative number and a non-number are all refused, and the message has to name the
    // flag at fault.
    for (const char* bad : {"0", "-1", "x"}) {
        EXPECT_NE(desktop::ParseOptions({"--level", bad}).error.find("--level"), std::string::npos)
            << bad;
    }
    EXPECT_NE(desktop::ParseOptions({"--level"}).error, "");
    EXPECT_NE(desktop::Usage("tilestack").find("--autoplay"), std::string::npos);
}

// GoogleTest builds a new fixture object for each test, so every test has its own assets and an
// unused data folder.
class HarnessProgramTest : public ::testing::Test {
  protected:
    void SetUp() override { screens_test::MakeAssets(dir_ / "assets", true); }
    std::string Flags(const std::string& more) {
        return "--assets " + (dir_ / "assets").string() + " --data-dir " +
               (dir_ / "data").string() + " " + more;
    }
    testing_support::TempFolder dir_;
};

TEST_F(HarnessProgramTest, AutoplayWinsLevelOneHeadless) {
    const GameRun run = RunGame(Flags("--headless --seed 5 --level 1 --autoplay --frames 3000"));
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("autoplay: level 1 won\n"), std::string::npos) << run.output;
}

TEST_F(HarnessProgramTest, AutoplayFailsTheRunWhenNoLevelWasWon) {
    // Thirty frames are too few to finish the level: no result line is printed, and the exit code
    // alone tells that nothing was won.
    const GameRun run = RunGame(Flags("--headless --seed 5 --level 1 --autoplay --frames 30"));
    EXPECT_EQ(run.exitCode, 1) << run.output;
    EXPECT_EQ(run.output.find("autoplay:"), std::string::npos) << run.output;
}

TEST_F(HarnessProgramTest, ALevelInProgressIsDrawnInTheWindow) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display";
    const std::string shot = (dir_ / "board.png").string();
    const GameRun run = RunGame(Flags("--seed 3 --level 5 --frames 150 --screenshot " + shot));
    ASSERT_EQ(run.exitCode, 0) << run.output;
    SDL_Surface* loaded = IMG_Load(shot.c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    // The conversion fixes the byte order to red, green, blue, alpha whatever format the file
    // loaded as; the pixel reader below depends on it.
    SDL_Surface* image = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    ASSERT_NE(image, nullptr);
    // Half of the 1080 x 1920 canvas each way. The window rows and columns used below hold just
    // for this size.
    ASSERT_EQ(image->w, 540);
    ASSERT_EQ(image->h, 960);
    auto pixel = [&](int x, int y) {
        // Rows are stepped by pitch, in bytes, since a surface may pad its rows beyond four bytes
        // a pixel.
        const auto* row = static_cast<const uint8_t*>(image->pixels) + y * image->pitch;
        return std::array<int, 3>{row[x * 4], row[x * 4 + 1], row[x * 4 + 2]};
    };
    // The board (canvas y 580..1580 is window rows 170..670) shows many tile colours.
    std::set<int> colours;
    for (int y = 440; y < 620; y += 2)
        for (int x = 60; x < 480; x += 2) {
            const auto p = pixel(x, y);
            // Each channel is cut to 16 steps and packed into one key, so slight shading does not
            // count as a new colour: (200, 120, 40) becomes 12, 7, 2, or 0xC72.
            colours.insert((p[0] / 16) << 8 | (p[1] / 16) << 4 | (p[2] / 16));
        }
    EXPECT_GT(colours.size(), 40u);
    // The tray (window rows 690..760) is wood, warmer than the sky around it.
    int warm = 0, total = 0;
    for (int x = 40; x < 500; x += 4) {
        const auto p = pixel(x, 726);
        warm += p[0] > p[2] ? 1 : 0;
        ++total;
    }
    // More than 80 percent in whole numbers: 115 points are sampled, so at least 93 must be redder
    // than they are blue.
    EXPECT_GT(warm * 10, total * 8);
    const auto sky = pixel(270, 300);
    EXPECT_GT(sky[2], sky[0]);
    SDL_FreeSurface(image);
}

// Every one of the first ten levels, ten seeds each, played by the harness in this process on
// the packaged level tables (the fixture's until there are any).
class AutoplayLevelsTest : public screens_test::ScreensFixture {
  protected:
    // Set in the constructor, so that it already holds when a test makes its first call to the
    // base SetUp.
    AutoplayLevelsTest() { realTables_ = true; }
    void SetUp() override {}  // each run sets up its own engine
    // Empty like SetUp: the tests call the base pair by qualified name, once around each game, and
    // GoogleTest's own calls must not add another.
    void TearDown() override {}
};

TEST_F(AutoplayLevelsTest, EachOfTheFirstTenLevelsIsWonOnNineSeedsOutOfTen) {
    for (int level = 1; level <= 10; ++level) {
        int won = 0;
        for (uint64_t seed = 1; seed <= 10; ++seed) {
            ScreensFixture::SetUp();
            // Seeded after the setup and before the start, so random numbers drawn during setup
            // cannot shift those the level start draws.
            engine::Random::Seed(seed);
            desktop::Options options;
            options.level = level;
            options.autoplay = true;
            ASSERT_TRUE(desktop::GameHarness::Start(options));
            desktop::AutoPlayer* player = desktop::GameHarness::Player();
            ASSERT_NE(player, nullptr);
            std::ostringstream lines;
            // The player keeps a pointer to this local stream, so the stream has to outlive every
            // step below.
            player->out = &lines;
            // Read after Start, when the level's tiles are there to count. With 30 tiles left the
            // budget is 60 * 34 = 2040 steps, or 34 seconds of game time.
            const int budget = 60 * (4 + Data()->Puzzle().SquareLeft());  // a second a tile and the opening
            for (int f = 0; f < budget && player->finished == 0; ++f)
                engine::Engine::Step(1.0f / 60.0f);
            // lastWon may hold no value; a game still running when the budget ends therefore
            // counts as not won, just like a lost one.
            if (player->lastWon.value_or(false)) ++won;
            if (player->finished) {
                // Comparing the whole stream also proves that the result is printed once and
                // nothing else with it.
                EXPECT_EQ(lines.str(),
                          "autoplay: level " + std::to_string(level) +
                              (player->lastWon.value_or(false) ? " won\n" : " lost\n"));
            }
            ScreensFixture::TearDown();
        }
        // Counted for each level on its own, so an easy level cannot make up for a hard one.
        EXPECT_GE(won, 9) << "level " << level;
    }
}

TEST_F(AutoplayLevelsTest, AutoplayFollowsTheTutorialFingerOnLevelOne) {
    ScreensFixture::SetUp();
    desktop::Options options;
    options.level = 1;
    options.autoplay = true;
    ASSERT_TRUE(desktop::GameHarness::Start(options));
    desktop::AutoPlayer* player = desktop::GameHarness::Player();
    std::ostringstream lines;
    player->out = &lines;
    // The tutorial is not there at once; it gets up to 120 steps, two seconds of game time, to
    // open.
    for (int f = 0; f < 120 && !ui::GuideBoard::Ins(); ++f) engine::Engine::Step(1.0f / 60.0f);
    ui::GuideBoard* guide = ui::GuideBoard::Ins();
    ASSERT_NE(guide, nullptr);
    std::vector<engine::Node*> targets;
    for (const auto& t : guide->_targets) targets.push_back(t.Get());
    // The tiles under the targets, and every other tile: only the first go while it shows.
    std::vector<game::SquareCell*> under, others;
    for (game::SquareCell* c : LitTiles()) {
        const engine::Vec2 p = c->node()->WorldPosition();
        // A tile belongs to a target when their world positions are less than one unit apart.
        const bool isTarget = std::any_of(targets.begin(), targets.end(), [&](engine::Node* t) {
            return (t->WorldPosition() - p).Length() < 1.0f;
        });
        (isTarget ? under : others).push_back(c);
    }
    // Guards the sorting above: were a target matched to no tile, the checks below would compare
    // the wrong groups.
    ASSERT_EQ(under.size(), 3u);
    // One tap at a time, where the finger points: the first target's tile goes alone.
    auto taken = [&] {
        return std::count_if(under.begin(), under.end(),
                             [](game::SquareCell* c) { return !c->node()->ActiveSelf(); });
    };
    // Stops at the first frame in which a tile under a target has gone inactive; the count of
    // exactly one then shows that the three do not go together.
    for (int f = 0; f < 60 * 5 && taken() == 0; ++f) engine::Engine::Step(1.0f / 60.0f);
    ASSERT_EQ(taken(), 1);
    // The guide must still be open here, as its step index and its first target node are read
    // next.
    ASSERT_NE(ui::GuideBoard::Ins(), nullptr);
    EXPECT_EQ(guide->cur_step_index, 1);
    const engine::Vec2 first = targets[0]->WorldPosition();
    // Works both ways: the tile at the first target must be gone and the other two still there.
    // Had the second gone instead, two of the three checks would fail.
    for (game::SquareCell* c : under)
        EXPECT_EQ(!c->node()->ActiveSelf(), (c->node()->WorldPosition() - first).Length() < 1.0f);
    for (int f = 0; f < 60 * 10 && ui::GuideBoard::Ins(); ++f) engine::Engine::Step(1.0f / 60.0f);
    EXPECT_EQ(ui::GuideBoard::Ins(), nullptr) << "the guide was followed to its end";
    for (game::SquareCell* c : under) EXPECT_FALSE(c->node()->ActiveSelf());
    // The loop above ends on the first frame without the guide, so this catches any tap on another
    // tile while it was showing.
    for (game::SquareCell* c : others) EXPECT_TRUE(c->node()->ActiveSelf());
    // With the guide closed, the player has up to 20 more seconds of game time to clear the rest
    // by itself.
    for (int f = 0; f < 60 * 20 && player->finished == 0; ++f) engine::Engine::Step(1.0f / 60.0f);
    EXPECT_EQ(lines.str(), "autoplay: level 1 won\n");
    ScreensFixture::TearDown();
}

}  // namespace
