/*
 * Waits for the home screen and then carries out the command-line options. Numbers, a show target
 * and a level, tried in that order, are handed to their own helpers, after which this node is
 * destroyed. Autoplay keeps the node and plays from home: each frame it deals with whatever is on
 * top, from daily dialogs and the home screen to reward and result dialogs, and otherwise makes a
 * move on the board. The press delay runs on one clock, wait_, shared by these steps.
 */
#include "desktop/HomeShortcut.h"

#include <iostream>
#include <string>

#include "desktop/GameHarness.h"
#include "desktop/HarnessClicks.h"
#include "desktop/NumberHarness.h"
#include "desktop/ShowTargets.h"
#include "engine/core/Node.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UISystem.h"
#include "game/puzzle/DataController.h"
#include "game/screens/board/LoseDialog.h"
#include "game/screens/board/WinDialog.h"
#include "game/screens/daily/SignDialog.h"
#include "game/screens/daily/SpinDialog.h"
#include "game/screens/home/MainBoard.h"
#include "game/screens/menu/ModMenu.h"
#include "game/screens/shop/RewardDialogs.h"
#include "game/services/Services.h"

namespace desktop {

namespace {

engine::Ref<HomeShortcut> gShortcut;

}  // namespace

bool HomeShortcut::Start(const Options& options) {
    if (!options.level && !options.autoplay && !options.numbers && options.show.empty())
        return false;
    engine::Node* n = engine::Node::Create("HomeShortcut");
    engine::SceneManager::DontDestroyOnLoad(n);
    gShortcut = engine::Ref<HomeShortcut>(n->AddComponent<HomeShortcut>(options));
    return true;
}

int HomeShortcut::ExitCode(const Options& options, int current) {
    if (options.numbers) return NumberHarness::ExitCode(options, current);
    // With a level given, this component has handed over and destroyed itself, so the result lies
    // with the harness's own player.
    if (options.level) return GameHarness::ExitCode(options, current);
    if (!options.autoplay || options.frames < 0) return current;
    HomeShortcut* s = gShortcut.Get();
    // No finished level, or a component already gone, gives 1.
    return s && s->lastWon.value_or(false) ? current : 1;
}

void HomeShortcut::Print(const std::string& line) {
    std::ostream& o = out ? *out : std::cout;
    o << line << std::endl;
}

void HomeShortcut::Update() {
    // Waiting ends when the home screen first exists. Once the player has been made, updates go on
    // even while there is no home screen, as autoplay still has to act then.
    if (!ui::MainBoard::Ins() && !player_) return;
    if (options_.numbers) {
        NumberHarness::Start(options_);
        engine::Destroy(node());
        return;
    }
    if (!options_.show.empty()) {
        if (const ShowTarget* target = FindShowTarget(options_.show)) OpenShowTarget(*target);
        engine::Destroy(node());
        return;
    }
    if (options_.level) {
        GameHarness::Start(options_);
        engine::Destroy(node());
        return;
    }
    PlayFromHome();
}

void HomeShortcut::PlayFromHome() {
    if (!player_) {
        engine::Node* n = engine::Node::Create("AutoPlayer", node());
        player_ = engine::Ref<AutoPlayer>(n->AddComponent<AutoPlayer>());
        // Left enabled, its own Update would report results a second time and press Next after a
        // win. Move is called directly below instead.
        player_->SetEnabled(false);  // its moves are made here, so a win goes home
    }
    const float dt = engine::Time::DeltaTime();
    ui::ModMenu* menu = ui::ModMenu::Ins();
    ui::MainBoard* home = ui::MainBoard::Ins();
    // This goes first so that a sign-in or spin dialog on top holds back every other press.
    if (Daily(dt)) return;
    if (home && menu && menu->TopGroup() == ui::MainBoard::Group) {
        // Forgetting the last result dialog lets the next one count as new, even if it is created
        // at the same address.
        dialog_ = nullptr;
        // One line per return to the home screen, and none before a first level has finished.
        if (!homeReported_ && lastWon) {
            homeReported_ = true;
            Print("home: " + (home->LevelText ? home->LevelText->text : std::string()));
        }
        if ((wait_ += dt) < kPressDelay) return;
        wait_ = 0.0f;
        // The spin is tried once per visit; the next press then goes to the play button. Daily
        // returns early while the spin dialog is on top, so the reset further down does not undo
        // this.
        if (!spinOffered_ && home->SpinAnimating()) {
            spinOffered_ = true;
            PressPath(home->node(), "Top/SpinBtn");
            return;
        }
        PressPath(home->node(), "Center/GameBtn");
        return;
    }
    homeReported_ = false;
    spinOffered_ = false;
    // The guide stops game time: it is closed before any clock counts.
    if (DismissAsides()) return;
    // The first sight of a dialog records and prints its result and restarts the delay; later
    // frames count up to the press. The clock then starts again, so a press that was not taken is
    // repeated after another delay.
    auto result = [&](engine::Behaviour* dialog, bool won, const char* button) {
        if (dialog_ != dialog) {
            dialog_ = dialog;
            wait_ = 0.0f;
            lastWon = won;
            Print("autoplay: level " +
                  std::to_string(game::DataController::Instance()->PlayedLevel()) +
                  (won ? " won" : " lost"));
        }
        if ((wait_ += dt) < kPressDelay) return;
        wait_ = 0.0f;
        PressPath(dialog->node(), button);
    };
    // A dialog that opened by itself on the home screen is answered as a player would.
    if (auto* box = InTopGroup<game::ReceiveBoxDialog>()) {
        if ((wait_ += dt) < kPressDelay) return;
        wait_ = 0.0f;
        PressPath(box->node(), "Panel/Receive");
        return;
    }
    // A win goes home rather than to the next level, so each round passes through the home screen
    // again.
    if (auto* win = InTopGroup<game::WinDialog>()) return result(win, true, "Panel/Home");
    if (auto* lose = InTopGroup<game::LoseDialog>()) return result(lose, false, "Panel/Again");
    if ((sinceMove_ += dt) < AutoPlayer::kMoveInterval) return;
    sinceMove_ = 0.0f;
    player_->Move();
}

// Returns true while a sign-in or spin dialog is on top, even when it is merely waiting, so that
// the caller does nothing else in that frame.
bool HomeShortcut::Daily(float dt) {
    if (auto* sign = InTopGroup<ui::SignDialog>()) {
        // The close button was already pressed and the dialog is still on its way out, so it is
        // not pressed twice.
        if (sign == closed_) return true;  // closing
        if ((wait_ += dt) < kPressDelay) return true;
        wait_ = 0.0f;
        const std::optional<int> today =
            game::Services::Sign ? game::Services::Sign->TodayIndex() : std::nullopt;
        // Signing in needs a day that is still open, visible buttons and no video under way. When
        // one of the first two is missing the dialog is closed; a pending video is simply waited
        // for. The index counts from 0, so index 0 prints as day 1.
        if (today && sign->btns && sign->btns->ActiveSelf() && !sign->VideoPending()) {
            Print("autoplay: sign-in day " + std::to_string(*today + 1));
            PressPath(sign->node(), "Panel/Btns/Sign");
        } else if (!sign->VideoPending()) {
            if (PressPath(sign->node(), "Panel/Close")) closed_ = sign;
        }
        return true;
    }
    if (auto* spin = InTopGroup<ui::SpinDialog>()) {
        if (spin == closed_) return true;
        // A new spin dialog starts with a clean state, so a press made in an earlier one does not
        // count for it.
        if (spinDialog_ != spin) {
            spinDialog_ = spin;
            spinPressed_ = false;
            wait_ = 0.0f;
        }
        // The delay does not run while the wheel turns or a video is pending, so the prize stays
        // up for a full delay before the dialog is closed.
        if (spin->IsTurning() || spin->VideoPending()) return true;
        if ((wait_ += dt) < kPressDelay) return true;
        wait_ = 0.0f;
        if (!spinPressed_ && spin->btn && spin->btn->ActiveSelf()) {
            spinPressed_ = true;
            PressPath(spin->node(), "Panel/Video");
            return true;
        }
        // The prize is printed just when the spin was started here; one left from before is passed
        // over.
        if (const game::LuckyItem* prize = spin->LastPrize(); prize && spinPressed_) {
            Print("autoplay: spin " + std::to_string(static_cast<int>(prize->Type)) + " x" +
                  std::to_string(prize->Amount));
        }
        spinPressed_ = false;
        if (PressPath(spin->node(), "Panel/Close")) closed_ = spin;
        return true;
    }
    // With neither dialog on top both pointers are dropped, since a later dialog could be created
    // at the same address and be taken for a closed one.
    spinDialog_ = nullptr;
    closed_ = nullptr;
    return false;
}

}  // namespace desktop
