// From the first scene to a won level and back: the start-up shows the home screen, Play opens
// the board on the player's level, the autoplayer's moves win it, and the win dialog's home
// button returns to the home screen, which shows the next level.

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <string>

#include "desktop/GameHarness.h"
#include "engine/core/Time.h"
#include "game/screens/board/GameBoard.h"
#include "game/screens/board/WinDialog.h"
#include "tests/game/screens/MenuFixture.h"
#include "tests/support/ProgramRun.h"

namespace menu_test {
namespace {

class HomeEndToEndTest : public MenuFixture {
  protected:
    game::WinDialog* TopWinDialog() {
        auto top = ui::ModMenu::Ins()->TopGroup();
        if (!top) return nullptr;
        for (const auto& item : top->items) {
            if (!item.instance) continue;
            if (auto* win = item.instance->GetComponent<game::WinDialog>()) return win;
        }
        return nullptr;
    }
};

TEST_F(HomeEndToEndTest, PlayWinsLevelOneAndHomeShowsLevelTwo) {
    ui::MainBoard* home = Boot();
    ASSERT_NE(home, nullptr);
    EXPECT_EQ(home->LevelText->text, "Level 1");
    ASSERT_TRUE(Click(Find("Center/GameBtn")));
    Step();
    ASSERT_NE(game::GameBoard::Ins(), nullptr);
    EXPECT_EQ(ui::ModMenu::Ins()->Pages().size(), 2u);  // the home page stays under the board

    // The harness's moves, made here between frames so nothing presses "next" for us.
    engine::Node* n = engine::Node::Create("AutoPlayer");
    auto* player = n->AddComponent<desktop::AutoPlayer>();
    player->SetEnabled(false);
    float sinceMove = 0.0f;
    for (int frame = 0; frame < 60 * 180 && !TopWinDialog(); ++frame) {
        Step();
        sinceMove += kDt;
        if (sinceMove >= desktop::AutoPlayer::kMoveInterval) {
            sinceMove = 0.0f;
            player->Move();
        }
    }
    game::WinDialog* win = TopWinDialog();
    ASSERT_NE(win, nullptr) << "level 1 was not won";
    Run(1.0f);
    ASSERT_TRUE(Click(win->node()->FindChild("Panel/Home")));
    Run(0.5f);
    ASSERT_EQ(ui::ModMenu::Ins()->TopGroup(), ui::MainBoard::Group);
    ASSERT_NE(ui::MainBoard::Ins(), nullptr);
    EXPECT_EQ(ui::MainBoard::Ins()->LevelText->text, "Level 2");
    EXPECT_EQ(game::Services::Common->Level, 2);
}

// The program as the issue runs it: headless, the game plays itself from the first scene.
TEST(HomeProgramTest, AutoplayFromTheMenuWinsLevelOneAndComesHomeToLevelTwo) {
    testing_support::TempFolder data;
    const auto run = testing_support::RunTilestack(
        "--headless --autoplay --frames 1500 --seed 5 --data-dir " + data.Path().string());
    const std::string& output = run.output;
    EXPECT_EQ(run.exitCode, 0) << output;
    EXPECT_NE(output.find("autoplay: level 1 won\nhome: Level 2\n"), std::string::npos) << output;
}

}  // namespace
}  // namespace menu_test
