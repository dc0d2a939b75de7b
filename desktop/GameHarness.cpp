/*
 * Opens the board from the command-line options and can play it by pressing what a player would
 * press. Start builds the scene, starts a level and, for autoplay, adds an AutoPlayer on a node
 * that outlasts scene changes. Each frame that player first reports a new result dialog and then,
 * once its interval has passed, makes one move. ExitCode reads the last result from it.
 */
#include "desktop/GameHarness.h"

#include <iostream>
#include <string>

#include "desktop/HarnessClicks.h"
#include "desktop/Options.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/ui/EventSystem.h"
#include "game/puzzle/DataController.h"
#include "game/puzzle/SquareCell.h"
#include "game/screens/board/AddSquareBarDialog.h"
#include "game/screens/board/GameController.h"
#include "game/screens/board/GameScene.h"
#include "game/screens/board/LoseDialog.h"
#include "game/screens/board/PauseDialog.h"
#include "game/screens/board/ReviveDialog.h"
#include "game/screens/board/WinDialog.h"
#include "game/screens/common/MenuStack.h"
#include "game/screens/guide/GuideBoard.h"
#include "game/services/Services.h"

namespace desktop {

namespace {

// A reference rather than a bare pointer, so it reads null once the player is destroyed.
engine::Ref<AutoPlayer> gPlayer;

// Tiles that are gone, hidden, on their way back or unlit are passed over. A tile whose click is
// not taken does not end the search, so false means that no tile took a tap.
bool TapFirstLitTile() {
    game::DataController* data = game::DataController::Instance();
    for (const auto& [key, ref] : data->Cells().Entries()) {
        game::SquareCell* c = ref.Get();
        if (!c || !c->node()->ActiveInHierarchy() || c->IsReturning() || !c->IsLit()) continue;
        engine::Node* hit = c->node()->FindChild("Body/Icon");
        if (hit && engine::EventSystem::Click(hit)) return true;
    }
    return false;
}

// While the tutorial's finger shows, a tap where it points once it has arrived, through the
// pointer's hit test (so the mask takes it when the point is off the hole); true while it
// shows, so no other move is made meanwhile.
bool FollowGuide() {
    ui::GuideBoard* guide = ui::GuideBoard::Ins();
    if (!guide || !guide->IsPointing()) return false;
    if (const auto tip = guide->PointedAt()) engine::EventSystem::ClickAt(*tip);
    return true;
}

}  // namespace

void AutoPlayer::Report(bool won) {
    lastWon = won;
    ++finished;
    std::ostream& o = out ? *out : std::cout;
    o << "autoplay: level " << game::DataController::Instance()->PlayedLevel()
      << (won ? " won" : " lost") << std::endl;
}

// The report comes before the move, because the move presses a button that may close the dialog. A
// dialog stays up for many frames, and reported_ keeps it to one report.
void AutoPlayer::Update() {
    // A destroyed dialog reads null here, so a new one at its address is still reported.
    if (auto* win = InTopGroup<game::WinDialog>(); win && reported_.Get() != win) {
        reported_ = engine::Ref<engine::Behaviour>(win);
        Report(true);
    } else if (auto* lose = InTopGroup<game::LoseDialog>(); lose && reported_.Get() != lose) {
        reported_ = engine::Ref<engine::Behaviour>(lose);
        Report(false);
    }
    sinceMove_ += engine::Time::DeltaTime();
    if (sinceMove_ < kMoveInterval) return;
    // The clock restarts from zero instead of keeping the remainder, so a long frame leads to one
    // move and not to a burst.
    sinceMove_ = 0.0f;
    Move();
}

// Dialogs come before tiles, and each branch returns even when its press fails, so nothing is
// tapped on the board beneath an open dialog.
void AutoPlayer::Move() {
    if (auto* win = InTopGroup<game::WinDialog>()) {
        // When Next is missing, hidden or takes no click, the level is played again.
        if (!PressPath(win->node(), "Panel/Next")) PressPath(win->node(), "Panel/Again");
        return;
    }
    if (auto* lose = InTopGroup<game::LoseDialog>()) {
        PressPath(lose->node(), "Panel/Again");
        return;
    }
    if (auto* revive = InTopGroup<game::ReviveDialog>()) {
        PressPath(revive->node(), "Panel/Close");
        return;
    }
    if (auto* pause = InTopGroup<game::PauseDialog>()) {
        PressPath(pause->node(), "Panel/Resume");
        return;
    }
    if (auto* extra = InTopGroup<game::AddSquareBarDialog>()) {
        PressPath(extra->node(), "Panel/Close");
        return;
    }
    if (FollowGuide()) return;
    game::DataController* data = game::DataController::Instance();
    if (!data->IsInGame() || !data->IsGameStart()) return;
    // A plain tap is made just when the hint reports that it found nothing to do.
    if (!data->SearchThree4Eliminate()) TapFirstLitTile();
}

bool GameHarness::Start(const Options& options) {
    if (!options.level && !options.autoplay) return false;
    game::GameScene::Build();
    // A given level wins over the saved one, and 0 stands in when neither exists; ClampLevel then
    // brings it into range. A level that fails to start is logged, yet Start still returns true
    // and the player is still added.
    int level = options.level.value_or(0);
    if (!options.level && game::Services::Common) level = game::Services::Common->Level;
    if (!game::GameController::StartLevel(game::GameController::ClampLevel(level))) {
        engine::Log::Error("[Tilestack] level " + std::to_string(level) + " could not start");
    }
    if (options.autoplay) {
        engine::Node* n = engine::Node::Create("AutoPlayer");
        engine::SceneManager::DontDestroyOnLoad(n);
        gPlayer = engine::Ref<AutoPlayer>(n->AddComponent<AutoPlayer>());
    }
    return true;
}

int GameHarness::ExitCode(const Options& options, int current) {
    if (!options.autoplay || options.frames < 0) return current;
    AutoPlayer* p = gPlayer.Get();
    // A run that finished no level, or whose player is gone, counts as not won and gives 1. A win
    // passes `current` through, so an earlier failure code is kept.
    return p && p->lastWon.value_or(false) ? current : 1;
}

AutoPlayer* GameHarness::Player() {
    return gPlayer.Get();
}

}  // namespace desktop
