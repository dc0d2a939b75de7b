// --show NAME and --trace-ui: every name opens its view in the running program, the trace shows
// one line per view opened and closed, and an unknown name exits 2 with the list.

#include <gtest/gtest.h>

#include <string>

#include "desktop/Options.h"
#include "desktop/ShowTargets.h"
#include "tests/game/screens/ScreensFixture.h"
#include "tests/support/ProgramRun.h"

namespace {

// Ties the table from ShowTargets to the parser, the usage text and the running program, so a name
// added to the table is covered without editing the tests. Parsing is checked in process, while
// the fixture starts the program headless and reads its "ui: open" and "ui: close" lines. The
// position of a line in the captured output serves as its time, which is how the order of views is
// compared.
TEST(ShowFlagOptionsTest, KnownNamesParseAndTheUsageListsThemAll) {
    auto r = desktop::ParseOptions({"--show", "PauseDialog", "--trace-ui"});
    ASSERT_EQ(r.error, "");
    EXPECT_EQ(r.options.show, "PauseDialog");
    EXPECT_TRUE(r.options.traceUi);
    const std::string usage = desktop::Usage("tilestack");
    EXPECT_NE(usage.find("--trace-ui"), std::string::npos);
    for (const auto& t : desktop::ShowTargets()) {
        EXPECT_NE(usage.find(t.name), std::string::npos) << t.name;
        EXPECT_EQ(desktop::ParseOptions({"--show", t.name}).error, "") << t.name;
    }
    // Names are matched with case, so the lower-case spelling is refused, and the error quotes it
    // as typed.
    const std::string error = desktop::ParseOptions({"--show", "pausedialog"}).error;
    EXPECT_NE(error.find("'pausedialog'"), std::string::npos) << error;
    EXPECT_NE(error.find(desktop::ShowTargetNames()), std::string::npos) << error;
    EXPECT_NE(desktop::ParseOptions({"--show"}).error, "");
}

// Gives each test its own temporary folder with generated assets and a data folder beside them.
// The seed is fixed so that runs do not differ by chance.
class ShowFlagProgramTest : public ::testing::Test {
  protected:
    void SetUp() override { screens_test::MakeAssets(dir_ / "assets", true); }
    // Appends the test's flags to the common ones. Runs within one test share the same data
    // folder, so a later run starts with whatever an earlier one left there.
    testing_support::ProgramRun Run(const std::string& more) {
        return testing_support::RunTilestack("--headless --seed 4 --assets " +
                                             (dir_ / "assets").string() + " --data-dir " +
                                             (dir_ / "data").string() + " " + more);
    }
    testing_support::TempFolder dir_;
};

TEST_F(ShowFlagProgramTest, EveryNameOpensItsViewOverTheHomeScreenOrTheBoard) {
    for (const auto& t : desktop::ShowTargets()) {
        SCOPED_TRACE(t.name);
        const auto run = Run(std::string("--trace-ui --frames 240 --show ") + t.name);
        ASSERT_EQ(run.exitCode, 0) << run.output;
        // The newline in the pattern makes the name match to its end, so a view whose name merely
        // begins with MainBoard is not mistaken for it.
        const size_t home = run.output.find("ui: open MainBoard\n");
        const size_t board = run.output.find("ui: open GameBoard\n");
        const size_t shown = run.output.find(std::string("ui: open ") + t.name + "\n");
        ASSERT_NE(home, std::string::npos) << run.output;
        ASSERT_NE(shown, std::string::npos) << run.output;
        EXPECT_LT(home, shown);
        if (t.onBoard) {
            ASSERT_NE(board, std::string::npos) << run.output;
            // Equality is allowed because a target that is GameBoard itself finds the same line in
            // both searches.
            EXPECT_LE(board, shown);
        } else {
            EXPECT_EQ(board, std::string::npos) << run.output;
        }
        // The view must still be open when the 240 frames run out.
        EXPECT_EQ(run.output.find(std::string("ui: close ") + t.name + "\n"), std::string::npos)
            << run.output;
    }
}

TEST_F(ShowFlagProgramTest, TheTraceShowsViewsClosingToo) {
    // The game plays level 1 from the home screen and goes home after the win.
    const auto run = Run("--trace-ui --autoplay --frames 3000");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const size_t win = run.output.find("ui: open WinDialog\n");
    ASSERT_NE(win, std::string::npos) << run.output;
    // Searching from the win onwards ignores any close line printed before it.
    EXPECT_NE(run.output.find("ui: close WinDialog\n", win), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("ui: close GameBoard\n", win), std::string::npos) << run.output;
    // Without --trace-ui the output must hold no trace line at all.
    EXPECT_EQ(Run("--frames 240").output.find("ui: "), std::string::npos);
}

TEST_F(ShowFlagProgramTest, AnUnknownNameExitsTwoWithTheList) {
    const auto run = Run("--show Nothing");
    EXPECT_EQ(run.exitCode, 2) << run.output;
    // The program prints the same list that the parser puts in its error.
    EXPECT_NE(run.output.find(desktop::ShowTargetNames()), std::string::npos) << run.output;
}

}  // namespace
