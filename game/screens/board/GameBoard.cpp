/*
 * Runs one game on screen, from dealing the layers to the prop buttons. Show holds the start gate
 * and covers the menu stack; the arguments then arrive in OnUIShowArgs, which binds the tray,
 * builds and slides in the layers, and schedules the gate's release. Hint, undo and shuffle follow
 * one pattern: mark the tutorial step done, check the stock, act, then spend one item. The shuffle
 * holds a gate of its own until the layers are back. Timers carry the board as owner and are
 * stopped when a new game begins.
 */
#include "game/screens/board/GameBoard.h"

#include <exception>
#include <string>

#include "client/AdsModule.h"
#include "client/Client.h"
#include "client/StatEvent.h"
#include "engine/assets/FieldTable.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/storage/Prefs.h"
#include "engine/tween/Tween.h"
#include "framework/localization/LocalizedUtil.h"
#include "framework/util/Tools.h"
#include "game/audio/AudioManager.h"
#include "game/puzzle/DataController.h"
#include "game/screens/board/PauseDialog.h"
#include "game/screens/common/CommonTip.h"
#include "game/screens/common/MenuStack.h"
#include "game/screens/guide/GuideBoard.h"
#include "game/screens/guide/GuideTargets.h"
#include "game/screens/piggy/PiggyBankDialog.h"
#include "game/screens/shop/ShopDialog.h"
#include "game/services/GameEvents.h"
#include "game/services/Services.h"
#include "game/services/Timer.h"

namespace game {

namespace {

using kitbase::localization::LocalizedUtil;

// The guide opens after the layers have arrived on levels 1 to 4.
constexpr int kGuideMaxLevel = 4;

// Level 7 gives {"LV7": 1}, the payload sent with the prop statistics.
kitbase::json::JObject LevelEntry(int level) {
    return kitbase::json::JObject{{"LV" + std::to_string(level), 1}};
}

// Without the common service the stock reads as 0, so the prop buttons take the out-of-stock path.
int Amount(ItemType type) {
    return Services::Common ? Services::Common->GetItemAmount(type) : 0;
}

void Spend(ItemType type) {
    if (Services::Common) Services::Common->ChangeItemAmount(type, -1);
}

void HideBanner() {
    if (gameclient::Client* client = gameclient::Client::Ins(); client && client->Ads)
        client->Ads->HideBanner();
}

}  // namespace

void GameBoard::Show() {
    DataController* data = DataController::Instance();
    // Held before the board exists, so the game is already gated while the layers are built; the
    // task scheduled in OnUIShowArgs releases it.
    data->HoldGame(GateReason::Starting);
    kitbase::Tools::ClearPool();
    data->SetInGame(true);
    MenuStack* menu = MenuStack::Ins();
    if (!menu) {
        engine::Log::Error("[GameBoard] no menu stack");
        return;
    }
    try {
        menu->Cover(std::vector<std::string>{kPath}, false,
                    kitbase::ui::UIArgs(data->PlayedLevel()));
    } catch (const std::exception& e) {
        // The board did not open, so the in-game flag set above is taken back.
        data->SetInGame(false);
        engine::Log::Error(std::string("[GameBoard] ") + e.what());
    }
}

void GameBoard::OnUIShow(const kitbase::ui::UIArgs& args) {
    SingleUiBehaviour<GameBoard>::OnUIShow(args);
    if (engine::Node* piggy = piggyButton.Get()) piggy->SetActive(true);
}

// Sets up the level passed by Show. The order matters: old timers stop first, then the layers are
// put away, filled and slid in, so the tiles are created while their layers are out of view.
void GameBoard::OnUIShowArgs(const kitbase::ui::UIArgs& args) {
    auto [level] = args.As<int>();
    _level = level;
    DataController* data = DataController::Instance();
    if (engine::Text* label = levelLabel.Get())
        label->SetText(LocalizedUtil::T("UI_GAMEBOARD_ONUISHOWARGS", _level));
    if (StoreCellController* tray = cellController.Get()) {
        tray->data = engine::Ref(data);
        // Stops at the shorter of the two lists, so a template with fewer or more anchors than the
        // tray has slots leaves the surplus untouched.
        for (size_t i = 0; i < trayCells.size() && i < tray->cells.size(); ++i)
            tray->cells[i] = trayCells[i];
    }

    // A new game: the last one's start and shuffle belong to it and end here.
    Timer::StopByThis(startTask_);
    Timer::StopByThis(shuffleTask_);
    // Stopping the task means its finish step may never run, so the flag is cleared here.
    shuffling_ = false;
    if (FloorController* floors = floorController.Get()) {
        floors->RemoveFloorsAtOnce();
        floors->GenCells();
        floors->ShowFloors([this] {
            if (_level <= kGuideMaxLevel) ui::GuideBoard::Show();
        });
    }
    ApplyBackground();
    // With six layers starting 0.2 s apart and sliding 0.5 s each, the last one is in after 5 x
    // 0.2 + 0.5 = 1.5 s, which equals kStartDelay. Changing the slide constants calls for a
    // matching change of the delay.
    startTask_ =
        Timer::Schedule([] { DataController::Instance()->ReleaseGame(GateReason::Starting); },
                        kStartDelay, false, this);
    ui::GuideTargets::InjectGuidePosRect(game_board_guide_pos);
    HideBanner();
}

void GameBoard::OnUIClose() {
    DataController::Instance()->SetInGame(false);
    SingleUiBehaviour<GameBoard>::OnUIClose();
}

void GameBoard::OnUIResume(bool fromCover) {
    SingleUiBehaviour<GameBoard>::OnUIResume(fromCover);
    GameEvents::Trigger("ResetPigMoney");
}

// The listeners are the board's while it is enabled (removed in OnDisable).
void GameBoard::OnEnable() {
    listeners_.push_back(GameEvents::Register("SceneChange", [this] { ApplyBackground(); }));
    listeners_.push_back(GameEvents::Register("Revive", [this] { OnRevive(); }));
}

void GameBoard::OnDisable() {
    for (int id : listeners_) GameEvents::Remove(id);
    // The ids are dropped after removal, so the next enable starts with an empty list and no id is
    // removed twice.
    listeners_.clear();
}

// The counters run on below zero, and a button works only once its counter is negative. At the
// initial value of 0 it is still blocked until the first update.
void GameBoard::Update() {
    const float dt = engine::Time::DeltaTime();
    cdReset -= dt;
    cdTip -= dt;
}

// Acts on the return to the foreground, not on leaving. The pause dialog opens only when a started
// game is running and this board belongs to the top group; with a dialog's group on top, nothing
// is added.
void GameBoard::OnApplicationPause(bool paused) {
    if (paused) return;
    DataController* data = DataController::Instance();
    MenuStack* menu = MenuStack::Ins();
    if (!data->IsInGame() || !data->IsGameStart() || Ins() != this || !menu) return;
    auto top = menu->TopGroup();
    if (!top) return;
    for (const auto& item : top->items) {
        if (item.instance.Get() == node()) {
            PauseDialog::Show(true);
            return;
        }
    }
}

void GameBoard::ApplyBackground() {
    engine::Image* image = SceneImage.Get();
    const std::string& path = DataController::Instance()->GetSceneImage();
    // An empty path leaves the present background in place.
    if (image && !path.empty()) image->SetSprite(path);
}

// Asks the tray to take back its last tile three times. This goes through RevokeLast, not through
// the undo button's path, so no item is spent.
void GameBoard::OnRevive() {
    AudioManager::PlayEffect("Audio/revive");
    if (StoreCellController* tray = cellController.Get()) {
        for (int i = 0; i < 3; ++i) tray->RevokeLast();
    }
}

// Records a tutorial step as done the first time its button is used. Later calls return at the
// stored key, so they don't close a guide that happens to be open.
void GameBoard::GuideKey(const char* key) {
    if (engine::Prefs::HasKey(key)) return;
    // Only a tutorial step shown over the board is closed; never the board or a dialog.
    if (ui::GuideBoard* guide = ui::GuideBoard::Ins()) guide->CloseSelf();
    engine::Prefs::SetString(key, "done");
}

void GameBoard::NoProp(ItemType type) {
    AudioManager::PlayEffect("Audio/nomoney");
    ui::CommonTip::Show(LocalizedUtil::T("daojubuzu"));
    ShopDialog::Show(type);
}

void GameBoard::ShakeButton(engine::Node* button) {
    if (!button) return;
    // A shake still running would leave the button off centre, and the new one would start from
    // there; so the old tween is killed and the position reset first. The completion sets it to
    // the centre again.
    engine::Tween::KillAll(button, false);
    button->anchoredPosition = {0.0f, 0.0f};
    engine::Tween::Shake(button, 0.5f, 20.0f, 10, 90.0f, true).Owner(this).OnComplete([button] {
        button->anchoredPosition = {0.0f, 0.0f};
    });
}

// The cool-down starts before the stock check, so a press without stock counts too. An item is
// spent only when the search succeeds; otherwise a tip is shown and the button shakes.
void GameBoard::Tip() {
    if (cdTip >= 0.0f) return;
    // Both counters are set together. This can't cut short a shuffle's longer wait, because the
    // shuffle sets cdTip as well and the hint is blocked for just as long.
    cdReset = cdTip = kTipCooldown;
    GuideKey("guide_3");
    if (Amount(ItemType::Tips) <= 0) {
        NoProp(ItemType::Tips);
        return;
    }
    if (DataController::Instance()->SearchThree4Eliminate()) {
        Spend(ItemType::Tips);
        AudioManager::PlayEffect("Audio/prop");
        gameclient::StatEvent::Use_Seek_Rune.Trigger(LevelEntry(_level));
        return;
    }
    ui::CommonTip::Show(LocalizedUtil::T("wushengyulanwei"));
    ShakeButton(TipTran.Get());
}

void GameBoard::Revoke() {
    GuideKey("guide_2");
    if (Amount(ItemType::Revoke) <= 0) {
        NoProp(ItemType::Revoke);
        return;
    }
    StoreCellController* tray = cellController.Get();
    // The tray reports whether there was something to undo; only then is the item spent. Undo has
    // no cool-down.
    if (tray && tray->Revoke()) {
        gameclient::StatEvent::Use_Back_Rune.Trigger(LevelEntry(_level));
        Spend(ItemType::Revoke);
        AudioManager::PlayEffect("Audio/prop");
        return;
    }
    ui::CommonTip::Show(LocalizedUtil::T("wukenicaozuo"));
    ShakeButton(RevokeTran.Get());
}

void GameBoard::ResetBoard() {
    if (cdReset >= 0.0f) return;
    // Blocks hint and shuffle for 4 s. The shuffle takes about 3 s, the 1.5 s wait plus 1.5 s for
    // the layers to slide in, so a second press can't overlap it.
    cdReset = cdTip = kResetCooldown;
    GuideKey("guide_4");
    if (Amount(ItemType::Refresh) <= 0) {
        NoProp(ItemType::Refresh);
        return;
    }
    Shuffle();
    gameclient::StatEvent::Use_Transform_Rune.Trigger(LevelEntry(_level));
    Spend(ItemType::Refresh);
    AudioManager::PlayEffect("Audio/prop");
}

// Holds the game, sends the layers out, and after kShuffleWait changes the pictures and brings the
// layers back. The gate and the flag are released together in finish, once the layers have
// arrived.
void GameBoard::Shuffle() {
    DataController* data = DataController::Instance();
    shuffling_ = true;
    data->HoldGame(GateReason::Shuffle);
    if (FloorController* floors = floorController.Get()) floors->RemoveFloorsProp();
    // On the scheduler, so that the shuffle also ends when the board is hidden meanwhile; a new
    // game stops it, and puts the layers in at once, which drops the layers' completions.
    Timer::StopByThis(shuffleTask_);
    shuffleTask_ = Timer::Schedule(
        [this] {
            // Runs while the layers are out, so the player doesn't see the pictures change.
            DataController::Instance()->ResetAllSprite();
            auto finish = [this] {
                DataController::Instance()->ReleaseGame(GateReason::Shuffle);
                shuffling_ = false;
            };
            if (FloorController* floors = floorController.Get()) {
                floors->ShowFloors(finish);
            } else {
                // Without layer views there is no completion to wait for, and the gate must still
                // be released.
                finish();
            }
        },
        kShuffleWait, false, this);
}

void GameBoard::OnPauseClick() {
    PauseDialog::Show(false);
}

void GameBoard::OnPiggyClick() {
    PiggyBankDialog::Show();
}

void GameBoard::GiodeShow() {
    ui::GuideBoard::Show();
}

void GameBoard::ShowOrHideRefreshIConTween(bool show) {
    // Killing the endless pulse can leave the icon at a size between 1 and 1.15, hence the reset
    // to 1 below before a new pulse starts or the icon rests.
    _tween.Kill(false);
    engine::Node* icon = refreshIcon.Get();
    if (!icon) return;
    icon->localScale = {1.0f, 1.0f, 1.0f};
    if (show) {
        _tween = engine::Tween::Scale(icon, 1.15f, 0.5f).Loops(-1, engine::LoopType::Yoyo);
    }
}

int GameBoard::GetFinalStars() const {
    const ProgressBar* bar = progressbar.Get();
    return bar ? bar->GetStars() : 0;
}

// The strings are the names that templates use, so they must keep their exact spelling,
// "GiodeShow" included, even if a member is renamed.
void GameBoard::DescribeFields(engine::FieldTable<GameBoard>& f) {
    f.Ref("cellController", &GameBoard::cellController);
    f.List("trayCells", &GameBoard::trayCells);
    f.Ref("RevokeTran", &GameBoard::RevokeTran);
    f.Ref("TipTran", &GameBoard::TipTran);
    f.Ref("SceneImage", &GameBoard::SceneImage);
    f.Ref("levelLabel", &GameBoard::levelLabel);
    f.Ref("floorController", &GameBoard::floorController);
    f.Ref("progressbar", &GameBoard::progressbar);
    f.Ref("refreshIcon", &GameBoard::refreshIcon);
    f.List("game_board_guide_pos", &GameBoard::game_board_guide_pos);
    f.Ref("piggyButton", &GameBoard::piggyButton);
    f.Method("Tip", &GameBoard::Tip);
    f.Method("Revoke", &GameBoard::Revoke);
    f.Method("ResetBoard", &GameBoard::ResetBoard);
    f.Method("OnPauseClick", &GameBoard::OnPauseClick);
    f.Method("OnPiggyClick", &GameBoard::OnPiggyClick);
    f.Method("GiodeShow", &GameBoard::GiodeShow);
    f.Method("OnTreasureBoxClick", &GameBoard::OnTreasureBoxClick);
}

}  // namespace game
