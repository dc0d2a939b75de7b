// The board with focus navigation on: its lit tiles are focus items, Enter takes the focused
// tile and the focus goes on to the nearest tile left, arrows move between tiles, and a level
// is played to its end with keys alone.

#include <deque>
#include <string>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "framework/focus/FocusManager.h"
#include "game/screens/board/FingerOperation.h"
#include "game/screens/board/WinDialog.h"
#include "tests/game/screens/ScreensFixture.h"

namespace {

using engine::KeyCode;
using kitbase::focus::FocusManager;
using screens_test::ScreensFixture;

class BoardFocusTest : public ScreensFixture {
  protected:
    BoardFocusTest() { realTables_ = true; }
    void SetUp() override {
        ScreensFixture::SetUp();
        FocusManager::Ins()->SetEnable(true);
        // Keys land after the frame's input reset, as the window's events do.
        hook_ = engine::Engine::AddFrameHook(engine::FramePhase::PlatformEvents, [this] {
            if (keys_.empty()) return;
            engine::Input::InjectKey(keys_.front().first, keys_.front().second);
            keys_.pop_front();
        });
    }
    void TearDown() override {
        engine::Engine::RemoveFrameHook(hook_);
        ScreensFixture::TearDown();
    }
    void Press(KeyCode key) {
        keys_.push_back({key, true});
        keys_.push_back({key, false});
        Step(0.1f);
    }
    game::SquareCell* FocusedTile() {
        auto* item = FocusManager::Ins()->CurrentFocusItem();
        auto* finger = item ? item->node()->GetComponent<game::FingerOperation>() : nullptr;
        return finger ? finger->cell.Get() : nullptr;
    }
    std::string Tray() {
        std::string out;
        for (int i = 0; i < Data()->Puzzle().TrayLength(); ++i) {
            auto* c = Board()->cellController->Slot(i);
            out += c && c->GetSprite() ? c->GetSprite()->name + " " : std::string("- ");
        }
        return out;
    }

    // The way back to the tiles from the board's other controls: down from the top bar, to the
    // middle prop, up from there.
    KeyCode TowardTheTiles() {
        const std::string on = FocusManager::Ins()->CurrentFocusItem()->node()->Name();
        if (on == "Pause" || on == "Piggy") return KeyCode::DownArrow;
        if (on == "Undo") return KeyCode::RightArrow;
        if (on == "Shuffle" || on == "Add") return KeyCode::LeftArrow;
        return KeyCode::UpArrow;
    }

    std::deque<std::pair<KeyCode, bool>> keys_;
    int hook_ = 0;
};

TEST_F(BoardFocusTest, EnterTakesTheFocusedTileAndTheFocusGoesToTheNearestTileLeft) {
    Play(1);
    game::SquareCell* first = FocusedTile();
    ASSERT_NE(first, nullptr) << "a lit tile has the focus when the board opens";
    EXPECT_TRUE(first->IsLit());
    Press(KeyCode::Return);
    Step(0.5f);
    EXPECT_FALSE(first->node()->ActiveSelf());
    game::SquareCell* next = FocusedTile();
    ASSERT_NE(next, nullptr);
    EXPECT_NE(next, first);
    EXPECT_TRUE(next->IsLit());
}

TEST_F(BoardFocusTest, ArrowsAndEnterAloneWinALevel) {
    Play(1);
    const KeyCode arrows[] = {KeyCode::RightArrow, KeyCode::LeftArrow};
    for (int round = 0; round < 40 && !Top<game::WinDialog>(); ++round) {
        ASSERT_NE(FocusedTile(), nullptr) << "round " << round << ", tray " << Tray();
        Press(arrows[round % 2]);
        // Off the board's edge onto a prop or the tray: back the way the tiles lie.
        for (int tries = 0; tries < 4 && !FocusedTile(); ++tries) Press(TowardTheTiles());
        ASSERT_NE(FocusedTile(), nullptr)
            << "round " << round << " on " << FocusManager::Ins()->CurrentFocusItem()->node()->Name();
        Press(KeyCode::Return);
        Step(0.6f);
    }
    EXPECT_NE(Top<game::WinDialog>(), nullptr) << "tray " << Tray();
}

}  // namespace
