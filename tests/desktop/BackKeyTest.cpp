// The back key (Escape, pressed and released as a player would) on the home screen and on every
// dialog and page --show opens: which view is left on top, and whether the game asked to quit.

#include <optional>
#include <string>

#include "desktop/ShowTargets.h"
#include "engine/input/Input.h"
#include "game/screens/board/GameController.h"
#include "game/services/Services.h"
#include "tests/game/screens/MenuFixture.h"

namespace menu_test {
namespace {

class BackKeyTest : public MenuFixture {
  protected:
    void SetUp() override {
        MenuFixture::SetUp();
        signedToday_ = false;
    }
    void PressEscape() {
        pending_ = true;
        Step();
        pending_ = false;
        Run(1.5f);  // closing slides and the views uncovered settle
    }
    // The template of the front view on the menu stack: the last of the top group's views.
    static std::string Front() {
        auto top = ui::ModMenu::Ins() ? ui::ModMenu::Ins()->TopGroup() : nullptr;
        if (!top || top->items.empty() || !top->items.back().prefab) return "(none)";
        return top->items.back().prefab->Name();
    }
    void BootWithKeys() {
        ASSERT_NE(Boot(), nullptr);
        // Key changes land after the platform's start of the frame, as a real key would.
        engine::Engine::AddFrameHook(engine::FramePhase::PlatformEvents, [this] {
            if (pending_) engine::Input::InjectKey(engine::KeyCode::Escape, *pending_);
            pending_.reset();
        });
    }

    // A fresh profile finds the sign-in in front; the key closes it like its close box.
    void CloseTheDaysSignIn() {
        Run(0.5f);
        ASSERT_EQ(Front(), "SignDialog");
        PressEscape();
        ASSERT_EQ(Front(), "MainBoard");
        EXPECT_TRUE(host_->CallsOf("quit").empty());
    }

    std::optional<bool> pending_;
};

TEST_F(BackKeyTest, EscapeWorksTheFrontViewsCloseBackOrResumeControlAndNeverQuitsALevel) {
    struct Case {
        const char* show;
        const char* left;  // the front view after one press
    } cases[] = {
        {"LevelBoard", "MainBoard"},
        {"NoAdDialog", "MainBoard"},
        {"SettingDialog", "MainBoard"},
        {"EvaluateDialog", "MainBoard"},
        {"GameHelpDialog", "MainBoard"},
        {"QRCodeDialog", "MainBoard"},
        {"HelpDialog", "GameBoard"},
        {"SignDialog", "MainBoard"},
        {"SpinDialog", "MainBoard"},
        {"TNPass", "MainBoard"},
        {"GameBoard", "PauseDialog"},
        {"PauseDialog", "GameBoard"},
        {"AddSquareBarDialog", "GameBoard"},
        // Giving up the revive is its close box: the loss follows.
        {"ReviveDialog", "LoseDialog"},
        // No close, back or resume control: the key does nothing.
        {"WinDialog", "WinDialog"},
        {"LoseDialog", "LoseDialog"},
        {"PiggyBankDialog", "MainBoard"},
        {"ShopDialog", "MainBoard"},
        {"BuyItemDialog", "MainBoard"},
        {"GetCoinDialog", "MainBoard"},
        {"GetItemDialog", "MainBoard"},
        {"GiftDialog", "MainBoard"},
        {"ThemeDialog", "MainBoard"},
        {"GetSkinDialog", "MainBoard"},
        {"FreePropsDialog", "MainBoard"},
        // Only its receive button closes it.
        {"ReceiveBoxDialog", "ReceiveBoxDialog"},
        // Last, as it turns TV mode on. Its back button waits three seconds: the key does
        // nothing before.
        {"TarnAdDialog", "TarnAdDialog"},
    };
    ASSERT_EQ(std::size(cases), desktop::ShowTargets().size()) << "a --show name lacks a case";
    BootWithKeys();
    CloseTheDaysSignIn();
    game::Services::Common->Level = 5;  // past the tutorial, whose views have no back control
    for (const auto& c : cases) {
        SCOPED_TRACE(c.show);
        const desktop::ShowTarget* target = desktop::FindShowTarget(c.show);
        ASSERT_NE(target, nullptr);
        ASSERT_TRUE(desktop::OpenShowTarget(*target));
        Run(1.5f);
        ASSERT_EQ(Front(), c.show);
        PressEscape();
        EXPECT_EQ(Front(), c.left);
        EXPECT_TRUE(host_->CallsOf("quit").empty());
        game::GameController::GoHome();
        Run(1.0f);
        ASSERT_EQ(Front(), "MainBoard");
    }
}

TEST_F(BackKeyTest, EscapeLeavesTheTutorialOverTheBoardInPlace) {
    BootWithKeys();
    const desktop::ShowTarget* board = desktop::FindShowTarget("GameBoard");
    ASSERT_NE(board, nullptr);
    ASSERT_TRUE(desktop::OpenShowTarget(*board));  // level 1 of a new player
    Run(1.5f);
    ASSERT_EQ(Front(), "GuideBoard");
    PressEscape();
    EXPECT_EQ(Front(), "GuideBoard");
    EXPECT_TRUE(host_->CallsOf("quit").empty());
}

TEST_F(BackKeyTest, OnTheHomeScreenEscapeAsksTheHostToQuit) {
    BootWithKeys();
    CloseTheDaysSignIn();
    PressEscape();
    EXPECT_EQ(host_->CallsOf("quit").size(), 1u);
    EXPECT_EQ(Front(), "MainBoard");
}

}  // namespace
}  // namespace menu_test
