// TV mode played with real key presses: the program runs in a window with --tv --trace-ui, and
// xdotool types into it. From the home screen the keys alone open the level list, start a
// level, play it with the arrows and Enter to a result dialog and come back home; the trace's
// "ui: focus" lines say where the focus went. Dialogs opened with --show take the focus and the
// arrows move it. Without --tv the same keys move no focus.

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <array>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/RunningProgram.h"
#include "tests/support/TempFolder.h"

namespace {

using testing_support::RunningProgram;
using testing_support::TempFolder;

// Standard output of a shell command; none when it failed.
std::optional<std::string> Output(const std::string& command) {
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return std::nullopt;
    std::string out;
    std::array<char, 256> buffer{};
    while (size_t n = std::fread(buffer.data(), 1, buffer.size(), pipe))
        out.append(buffer.data(), n);
    return ::pclose(pipe) == 0 ? std::optional<std::string>(out) : std::nullopt;
}

bool HaveXdotool() {
    return std::system("command -v xdotool >/dev/null 2>&1") == 0;
}

class TVKeysTest : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display";
        ASSERT_TRUE(HaveXdotool()) << "xdotool is missing (scripts/install-deps installs it)";
    }

    std::vector<std::string> Flags(bool tv) const {
        std::vector<std::string> flags{"--trace-ui",
                                       "--seed",
                                       "3",
                                       "--assets",
                                       TILESTACK_SOURCE_DIR "/assets",
                                       "--data-dir",
                                       dir_.Path().string()};
        if (tv) flags.push_back("--tv");
        return flags;
    }

    // The program's own window (several programs may share the display).
    bool FindWindow(RunningProgram& game) {
        for (int attempt = 0; attempt < 100 && window_.empty(); ++attempt) {
            auto ids = Output("xdotool search --onlyvisible --pid " + std::to_string(game.Pid()) +
                              " --name '^Tilestack$' 2>/dev/null");
            if (ids && !ids->empty()) window_ = ids->substr(0, ids->find('\n'));
            if (window_.empty()) ::usleep(100 * 1000);
        }
        return !window_.empty();
    }

    // A real key press (down and up) into the program's window, focusing it first.
    void Key(const std::string& key) {
        ASSERT_EQ(std::system(("xdotool windowfocus --sync " + window_ + " key " + key).c_str()), 0)
            << key;
    }

    // The next "ui:" line within `seconds`; none when nothing came.
    std::optional<std::string> NextUi(RunningProgram& game, double seconds) {
        auto line = game.NextLineStarting("ui: ", seconds);
        if (line) trace_ += *line + "\n";
        return line;
    }

    // Waits for a "ui:" line that starts with `expected`, noting the focus on the way.
    bool WaitFor(RunningProgram& game, const std::string& expected, double seconds = 30.0) {
        for (;;) {
            auto line = NextUi(game, seconds);
            if (!line) return false;
            Note(*line);
            if (line->rfind(expected, 0) == 0) return true;
        }
    }

    void Note(const std::string& line) {
        const std::string focus = "ui: focus ";
        if (line.rfind(focus, 0) == 0) focused_ = line.substr(focus.size());
        const std::string open = "ui: open ";
        if (line.rfind(open, 0) == 0) opened_.push_back(line.substr(open.size()));
    }

    // Presses the keys in turn until the focus is on `target`; a key that moves nothing is
    // followed by the next one.
    bool MoveFocusTo(RunningProgram& game, const std::string& target,
                     const std::vector<std::string>& keys, int presses = 16) {
        for (int i = 0; i < presses && focused_ != target; ++i) {
            Key(keys[static_cast<size_t>(i) % keys.size()]);
            while (auto line = NextUi(game, 1.0)) {
                Note(*line);
                if (focused_ == target) break;
            }
        }
        return focused_ == target;
    }

    // Reads what the start-up shows until it has been quiet for two seconds.
    void Settle(RunningProgram& game) {
        while (auto line = NextUi(game, 2.0)) Note(*line);
    }

    bool Opened(const std::string& view) const {
        for (const std::string& v : opened_)
            if (v == view) return true;
        return false;
    }

    TempFolder dir_;
    std::string window_;
    std::string focused_;
    std::vector<std::string> opened_;
    std::string trace_;
};

bool IsTile(const std::string& focus) {
    return focus.rfind("GameBoard/Board/", 0) == 0;
}

// The way back to the tiles from the board's other controls: down from the top bar, to the
// middle prop, up from there.
const char* TowardTheTiles(const std::string& focus) {
    if (focus.rfind("GameBoard/Top/", 0) == 0) return "Down";
    if (focus == "GameBoard/Props/Undo") return "Right";
    if (focus == "GameBoard/Props/Shuffle" || focus == "GameBoard/Tray/Extra/Add") return "Left";
    return "Up";
}

TEST_F(TVKeysTest, KeysAlonePlayALevelFromHomeAndBack) {
    RunningProgram game(Flags(true));
    ASSERT_TRUE(WaitFor(game, "ui: open MainBoard", 120)) << game.Output();
    ASSERT_TRUE(FindWindow(game)) << "no window of the program";
    Settle(game);
    // The day's sign-in offer comes up over the home screen on a first start: Back declines it.
    if (Opened("SignDialog")) {
        ASSERT_EQ(focused_, "SignDialog/Panel/Btns/Sign") << trace_;
        Key("Escape");
        ASSERT_TRUE(WaitFor(game, "ui: close SignDialog")) << trace_;
    }
    if (focused_.rfind("MainBoard/", 0) != 0) ASSERT_TRUE(WaitFor(game, "ui: focus MainBoard/"));
    ASSERT_EQ(focused_, "MainBoard/Center/GameBtn") << trace_;

    // Home screen: down to the level list's button, Enter opens the list on the current level.
    ASSERT_TRUE(MoveFocusTo(game, "MainBoard/Bottom/MenuBtn", {"Down"})) << trace_;
    Key("Return");
    ASSERT_TRUE(WaitFor(game, "ui: focus LevelBoard/Panel/Scroll/Content/LevelItem[0]")) << trace_;
    // The grid's cells are items too: right goes to level 2's cell and back.
    ASSERT_TRUE(MoveFocusTo(game, "LevelBoard/Panel/Scroll/Content/LevelItem[1]", {"Right"}))
        << trace_;
    ASSERT_TRUE(MoveFocusTo(game, "LevelBoard/Panel/Scroll/Content/LevelItem[0]", {"Left"}))
        << trace_;
    Key("Return");
    ASSERT_TRUE(WaitFor(game, "ui: open GameBoard")) << trace_;
    ASSERT_TRUE(WaitFor(game, "ui: focus GameBoard/")) << trace_;

    // The board: an arrow to a neighbouring tile, Enter takes the focused one, until a result.
    const auto result = [&] {
        return Opened("WinDialog") || Opened("LoseDialog") || Opened("ReviveDialog");
    };
    const char* arrows[] = {"Right", "Left"};
    bool movedAmongTiles = false;
    bool tryArrow = true;  // not again right after an arrow led off the board
    int arrowsUsed = 0;
    for (int round = 0; round < 120 && !result(); ++round) {
        if (!IsTile(focused_)) {
            Key(TowardTheTiles(focused_));
        } else {
            if (tryArrow) {
                const std::string before = focused_;
                Key(arrows[arrowsUsed++ % 2]);
                while (auto line = NextUi(game, 0.5)) Note(*line);
                if (IsTile(focused_) && focused_ != before) movedAmongTiles = true;
                if (!IsTile(focused_)) {
                    tryArrow = false;
                    continue;
                }
            }
            tryArrow = true;
            Key("Return");
        }
        while (auto line = NextUi(game, 1.5)) {
            Note(*line);
            if (result()) break;
        }
    }
    ASSERT_TRUE(result()) << trace_;
    EXPECT_TRUE(movedAmongTiles) << trace_;

    // A revive offer declined with Back gives the lose dialog.
    if (Opened("ReviveDialog") && !Opened("LoseDialog") && !Opened("WinDialog")) {
        ASSERT_TRUE(WaitFor(game, "ui: focus ReviveDialog/")) << trace_;
        Key("Escape");
        ASSERT_TRUE(WaitFor(game, "ui: open LoseDialog")) << trace_;
    }
    const std::string dialog = Opened("WinDialog") ? "WinDialog" : "LoseDialog";
    ASSERT_TRUE(WaitFor(game, "ui: focus " + dialog + "/")) << trace_;
    ASSERT_TRUE(MoveFocusTo(game, dialog + "/Panel/Home", {"Down", "Left"}))
        << trace_;
    Key("Return");
    ASSERT_TRUE(WaitFor(game, "ui: close GameBoard")) << trace_;
    ASSERT_TRUE(WaitFor(game, "ui: focus MainBoard/")) << trace_;

    ::kill(game.Pid(), SIGTERM);
    EXPECT_EQ(game.Wait(), 0) << game.Output();
}

TEST_F(TVKeysTest, EachDialogShownTakesTheFocusAndTheArrowsMoveIt) {
    // Which control is first depends on the profile (a greyed price is passed over); the
    // reach of every control is checked in DialogFocusTest.
    const char* shows[] = {"SettingDialog", "EvaluateDialog", "PiggyBankDialog",
                           "ShopDialog",    "GiftDialog",     "ThemeDialog"};
    for (const char* show : shows) {
        SCOPED_TRACE(show);
        std::vector<std::string> flags = Flags(true);
        flags.insert(flags.end(), {"--show", show});
        RunningProgram game(flags);
        window_.clear();
        focused_.clear();
        opened_.clear();
        trace_.clear();
        const std::string inside = std::string(show) + "/";
        ASSERT_TRUE(WaitFor(game, std::string("ui: open ") + show, 120)) << game.Output();
        ASSERT_TRUE(FindWindow(game)) << "no window of the program";
        Settle(game);
        if (focused_.rfind(inside, 0) != 0) ASSERT_TRUE(WaitFor(game, "ui: focus " + inside));
        const std::string first = focused_;
        const char* arrows[] = {"Right", "Down", "Left", "Up"};
        for (int i = 0; i < 4 && focused_ == first; ++i) {
            Key(arrows[i]);
            while (auto line = NextUi(game, 1.0)) Note(*line);
        }
        EXPECT_NE(focused_, first) << trace_;
        EXPECT_EQ(focused_.rfind(inside, 0), 0u) << trace_;
        ::kill(game.Pid(), SIGTERM);
        EXPECT_EQ(game.Wait(), 0) << game.Output();
    }
}

TEST_F(TVKeysTest, WithoutTVModeKeysMoveNoFocus) {
    RunningProgram game(Flags(false));
    ASSERT_TRUE(WaitFor(game, "ui: open MainBoard", 120)) << game.Output();
    ASSERT_TRUE(FindWindow(game)) << "no window of the program";
    Settle(game);
    for (const char* key : {"Down", "Right", "Return"}) Key(key);
    EXPECT_FALSE(NextUi(game, 2.0).has_value()) << trace_;  // no focus, no level list
    ::kill(game.Pid(), SIGTERM);
    EXPECT_EQ(game.Wait(), 0) << game.Output();
}

}  // namespace
