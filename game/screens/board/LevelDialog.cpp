/*
 * Holds what the level dialogs share: opening over a dim layer, closing once, counting finished
 * games for the interstitial ad, and starting the next level. Another play mode can register
 * itself through SetOtherMode; PlayedLevel and StartLevel then use it in place of the normal level
 * flow. The closing_ flag links CloseSelf with AnyOpen, so a dialog on its way out no longer
 * counts as open.
 */
#include "game/screens/board/LevelDialog.h"

#include <cstdlib>
#include <exception>

#include "client/Client.h"
#include "client/ClientConfig.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "game/puzzle/DataController.h"
#include "game/screens/board/GameController.h"
#include "game/screens/common/MenuStack.h"
#include "game/services/Services.h"

namespace game {

// The dim layer and the dialog are opened in one call, with the dim layer first in the list. A
// missing stack or an exception is logged and gives null, so callers must be ready for that.
kitbase::ui::UIGroupPtr LevelDialog::Open(const std::string& path,
                                          const kitbase::ui::UIArgs& args) {
    MenuStack* menu = MenuStack::Ins();
    if (!menu) {
        engine::Log::Error("[Dialog] no menu stack for " + path);
        return nullptr;
    }
    try {
        return menu->Overlay(std::vector<std::string>{kDimLayer, path}, args);
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("[Dialog] ") + e.what());
        return nullptr;
    }
}

bool LevelDialog::AnyOpen(const LevelDialog* except) {
    MenuStack* menu = MenuStack::Ins();
    if (!menu) return false;
    for (const auto& page : menu->Pages()) {
        for (const auto& group : page->groups) {
            for (const auto& item : group->items) {
                engine::Node* n = item.instance.Get();
                if (!n || n->IsDestroying()) continue;
                auto* d = n->GetComponent<LevelDialog>();
                // Skips the caller's own dialog and those already closing, which may still be in
                // the stack.
                if (d && d != except && !d->closing_) return true;
            }
        }
    }
    return false;
}

void LevelDialog::GameEndInter(const std::string& placement) {
    DataController* data = DataController::Instance();
    // Counted before any early return, so games without an ad count towards the interval too.
    data->GameTimes += 1;
    gameclient::Client* client = gameclient::Client::Ins();
    const int n = client && client->Config ? client->Config->InterIntervalAfterGame
                                           : kDefaultInterIntervalAfterGame;
    // 0 turns the ads off and also keeps the modulo below from dividing by zero. An interval of 3
    // shows one after games 3, 6 and 9; -1 shows one after each game.
    if (n == 0 || !Services::Ad) return;
    if (n == -1 || data->GameTimes % std::abs(n) == 0) Services::Ad->ShowInter(placement);
}

std::string LevelDialog::LevelKey() {
    return "LV" + std::to_string(PlayedLevel());
}

namespace {
std::optional<LevelDialog::OtherMode> gOther;
}

void LevelDialog::SetOtherMode(OtherMode mode) {
    gOther = std::move(mode);
}

void LevelDialog::ClearOtherMode(const void* owner) {
    // Only the owner that set the mode can clear it, so a board that closes late doesn't remove
    // the mode of its successor.
    if (gOther && gOther->owner == owner) gOther.reset();
}

const std::optional<LevelDialog::OtherMode>& LevelDialog::Other() {
    return gOther;
}

int LevelDialog::PlayedLevel() {
    return gOther ? gOther->level : DataController::Instance()->PlayedLevel();
}

void LevelDialog::StartLevel(int level) {
    const std::optional<OtherMode> other = gOther;  // going home closes the board that set it
    GameController::GoHome();
    if (other && other->start) {
        other->start(level);
    } else {
        // Only the normal flow clamps the level; another mode's start receives the number as
        // given.
        GameController::StartLevel(GameController::ClampLevel(level));
    }
}

void LevelDialog::OnUIShow(const kitbase::ui::UIArgs& args) {
    // Lets a dialog instance that is shown again be closed again.
    closing_ = false;
    UIBehaviour::OnUIShow(args);
}

void LevelDialog::CloseSelf() {
    if (closing_) return;
    MenuStack* menu = MenuStack::Ins();
    if (!menu) return;
    if (const kitbase::ui::UIGroupPtr mine = menu->GroupHolding(node())) {
        // Set before the stack is told to close, so a check made during the closing already
        // ignores this dialog and a second call does nothing. If no group holds the node the flag
        // stays false, and closing can be tried later.
        closing_ = true;
        menu->BackSpecified(mine, true);
    }
}

void LevelDialog::ResumeLevel() {
    // This dialog may still be on the stack, so it is left out of the check; the game goes on only
    // when no other level dialog is open.
    if (!AnyOpen(this)) DataController::Instance()->SetGameStart(true);
}

}  // namespace game
