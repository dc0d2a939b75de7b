/*
 * Plays the number-pair board through its own props and dialog buttons, and turns the last result
 * into an exit code. Start opens the board and, with autoplay, adds a player whose Update reports
 * results every frame but moves only on a timer. ExitCode reads that player's lastWon after the
 * run.
 */
#include "desktop/NumberHarness.h"

#include <iostream>
#include <string>

#include "desktop/HarnessClicks.h"
#include "desktop/Options.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "game/screens/board/LevelDialog.h"
#include "game/screens/board/LoseDialog.h"
#include "game/screens/board/WinDialog.h"
#include "game/screens/numbers/Board.h"

namespace desktop {

namespace {

engine::Ref<NumberPlayer> gPlayer;

}  // namespace

void NumberPlayer::Report(bool won) {
    lastWon = won;
    ++finished;
    std::ostream& o = out ? *out : std::cout;
    o << "autoplay: numbers level " << game::LevelDialog::PlayedLevel() << (won ? " won" : " lost")
      << std::endl;
}

void NumberPlayer::Update() {
    // A result dialog stays in front for many frames; reported_ remembers it, so one level gives
    // one line.
    if (auto* win = InTopGroup<game::WinDialog>(); win && reported_.Get() != win) {
        reported_ = engine::Ref<engine::Behaviour>(win);
        Report(true);
    } else if (auto* lose = InTopGroup<game::LoseDialog>(); lose && reported_.Get() != lose) {
        reported_ = engine::Ref<engine::Behaviour>(lose);
        Report(false);
    }
    // The guide stops game time: it is closed before the move clock counts.
    if (DismissAsides()) return;
    sinceMove_ += engine::Time::DeltaTime();
    if (sinceMove_ < kMoveInterval) return;
    // Set to zero rather than reduced by the interval: after a 1 s frame one move is made, not
    // two.
    sinceMove_ = 0.0f;
    Move();
}

void NumberPlayer::Move() {
    if (auto* win = InTopGroup<game::WinDialog>()) {
        if (!PressPath(win->node(), "Panel/Next")) PressPath(win->node(), "Panel/Again");
        return;
    }
    if (auto* lose = InTopGroup<game::LoseDialog>()) {
        PressPath(lose->node(), "Panel/Again");
        return;
    }
    game::numbers::Board* board = InTopGroup<game::numbers::Board>();
    // When no prop can be used yet, this turn is skipped and the next comes 0.4 s later.
    if (!board || !board->Playing() || !board->Rules()->CanUseProp()) return;
    if (!board->UsePropTips()) board->UsePropRefresh();
}

bool NumberHarness::Start(const Options& options) {
    if (!options.numbers) return false;
    if (!game::numbers::Board::Show(*options.numbers)) {
        engine::Log::Error("[Tilestack] number level " + std::to_string(*options.numbers) +
                           " could not start");
    }
    if (options.autoplay) {
        engine::Node* n = engine::Node::Create("NumberPlayer");
        // The player has to outlive scene loads, or its clock and last result would be lost.
        engine::SceneManager::DontDestroyOnLoad(n);
        gPlayer = engine::Ref<NumberPlayer>(n->AddComponent<NumberPlayer>());
    }
    return true;
}

int NumberHarness::ExitCode(const Options& options, int current) {
    if (!options.numbers || !options.autoplay || options.frames < 0) return current;
    NumberPlayer* p = gPlayer.Get();
    // A run that finished no level has no lastWon and so gives 1. A win passes current through, so
    // an earlier failure code is kept.
    return p && p->lastWon.value_or(false) ? current : 1;
}

NumberPlayer* NumberHarness::Player() {
    return gPlayer.Get();
}

}  // namespace desktop
