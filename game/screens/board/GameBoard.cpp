#include "game/screens/board/GameBoard.h"

#include <exception>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/storage/Prefs.h"
#include "engine/tween/Tween.h"
#include "framework/util/Tools.h"
#include "game/puzzle/DataController.h"
#include "game/services/GameEvents.h"
#include "game/screens/common/LaterParts.h"
#include "game/screens/common/MenuStack.h"
#include "game/screens/board/PauseDialog.h"
#include "game/screens/piggy/PiggyBankDialog.h"
#include "game/screens/common/PlatformCalls.h"
#include "game/services/EntryPoints.h"
#include "game/services/Services.h"
#include "game/services/Timer.h"

namespace game {

namespace {

constexpr int kGuideMaxLevel = 4;

kitbase::json::JObject LevelEntry(int level) {
    return kitbase::json::JObject{{"LV" + std::to_string(level), 1}};
}

int Amount(ItemType type) {
    return Services::Common ? Services::Common->GetItemAmount(type) : 0;
}

void Spend(ItemType type) {
    if (Services::Common) Services::Common->ChangeItemAmount(type, -1);
}

}  // namespace

void GameBoard::Show() {
    DataController* data = DataController::Instance();
    data->HoldGame(GateReason::Starting);
    kitbase::Tools::ClearPool();
    data->isingame = true;
    MenuStack* menu = MenuStack::Ins();
    if (!menu) {
        engine::Log::Error("[GameBoard] no menu stack");
        return;
    }
    try {
        menu->Cover(std::vector<std::string>{kPath}, false,
                    kitbase::ui::UIArgs(data->PlayedLevel()));
    } catch (const std::exception& e) {
        data->isingame = false;
        engine::Log::Error(std::string("[GameBoard] ") + e.what());
    }
}

void GameBoard::OnUIShow(const kitbase::ui::UIArgs& args) {
    SingleUiBehaviour<GameBoard>::OnUIShow(args);
    if (engine::Node* piggy = piggyButton.Get()) piggy->SetActive(true);
}

void GameBoard::OnUIShowArgs(const kitbase::ui::UIArgs& args) {
    auto [level] = args.As<int>();
    _level = level;
    DataController* data = DataController::Instance();
    if (engine::Text* label = levelLabel.Get())
        label->SetText(LocalizeFormat("UI_GAMEBOARD_ONUISHOWARGS", std::to_string(_level)));
    if (StoreCellController* tray = cellController.Get()) {
        tray->data = engine::Ref(data);
        for (size_t i = 0; i < trayCells.size() && i < tray->cells.size(); ++i)
            tray->cells[i] = trayCells[i];
    }

    engine::Ref<GameBoard> self(this);
    if (FloorController* floors = floorController.Get()) {
        floors->RemoveFloorsAtOnce();
        floors->GenCells();
        floors->ShowFloors([self] {
            if (self && self->_level <= kGuideMaxLevel) ShowGuideBoard();
        });
    }
    ApplyBackground();
    const uint64_t game = data->GameId();
    Timer::Schedule(
        [self, game] {
            DataController* d = DataController::Instance();
            if (self && d->GameId() == game) d->ReleaseGame(GateReason::Starting);
        },
        kStartDelay, false);
    InjectGuidePosRect(GuideRects());
    HideBanner();
}

void GameBoard::OnUIClose() {
    DataController::Instance()->isingame = false;
    SingleUiBehaviour<GameBoard>::OnUIClose();
}

void GameBoard::OnUIResume(bool fromCover) {
    SingleUiBehaviour<GameBoard>::OnUIResume(fromCover);
    GameEvents::Trigger("ResetPigMoney");
}

void GameBoard::OnEnable() {
    engine::Ref<GameBoard> self(this);
    listeners_.push_back(GameEvents::Register("SceneChange", [self] {
        if (self) self->ApplyBackground();
    }));
    listeners_.push_back(GameEvents::Register("Revive", [self] {
        if (self) self->OnRevive();
    }));
}

void GameBoard::OnDisable() {
    for (int id : listeners_) GameEvents::Remove(id);
    listeners_.clear();
}

void GameBoard::Update() {
    const float dt = engine::Time::DeltaTime();
    cdReset -= dt;
    cdTip -= dt;
}

void GameBoard::OnApplicationPause(bool paused) {
    if (paused) return;
    DataController* data = DataController::Instance();
    MenuStack* menu = MenuStack::Ins();
    if (!data->isingame || !data->IsGameStart() || Ins() != this || !menu) return;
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
    if (image && !path.empty()) image->SetSprite(path);
}

void GameBoard::OnRevive() {
    EntryPoints::PlayEffect("Audio/revive");
    if (StoreCellController* tray = cellController.Get()) {
        for (int i = 0; i < 3; ++i) tray->RevokeLast();
    }
}

void GameBoard::GuideKey(const char* key) {
    if (engine::Prefs::HasKey(key)) return;
    // Only a tutorial step shown over the board is closed; never the board or a dialog.
    if (IsGuideShown()) CloseGuide();
    engine::Prefs::SetString(key, "done");
}

void GameBoard::NoProp(ItemType type) {
    EntryPoints::PlayEffect("Audio/nomoney");
    ShowTip(Localize("daojubuzu"));
    ShowShop(type);
}

void GameBoard::ShakeButton(engine::Node* button) {
    if (!button) return;
    engine::Tween::KillAll(button, false);
    button->anchoredPosition = {0.0f, 0.0f};
    engine::Ref<engine::Node> target(button);
    engine::Tween::Shake(button, 0.5f, 20.0f, 10, 90.0f, true).OnComplete([target] {
        if (engine::Node* n = target.Get()) n->anchoredPosition = {0.0f, 0.0f};
    });
}

void GameBoard::Tip() {
    if (cdTip >= 0.0f) return;
    cdReset = cdTip = kTipCooldown;
    GuideKey("guide_3");
    if (Amount(ItemType::Tips) <= 0) {
        NoProp(ItemType::Tips);
        return;
    }
    if (DataController::Instance()->SearchThree4Eliminate()) {
        Spend(ItemType::Tips);
        EntryPoints::PlayEffect("Audio/prop");
        StatEventTrigger("Use_Seek_Rune", LevelEntry(_level));
        return;
    }
    ShowTip(Localize("wushengyulanwei"));
    ShakeButton(TipTran.Get());
}

void GameBoard::Revoke() {
    GuideKey("guide_2");
    if (Amount(ItemType::Revoke) <= 0) {
        NoProp(ItemType::Revoke);
        return;
    }
    StoreCellController* tray = cellController.Get();
    if (tray && tray->Revoke()) {
        StatEventTrigger("Use_Back_Rune", LevelEntry(_level));
        Spend(ItemType::Revoke);
        EntryPoints::PlayEffect("Audio/prop");
        return;
    }
    ShowTip(Localize("wukenicaozuo"));
    ShakeButton(RevokeTran.Get());
}

void GameBoard::ResetBoard() {
    if (cdReset >= 0.0f) return;
    cdReset = cdTip = kResetCooldown;
    GuideKey("guide_4");
    if (Amount(ItemType::Refresh) <= 0) {
        NoProp(ItemType::Refresh);
        return;
    }
    Shuffle();
    StatEventTrigger("Use_Transform_Rune", LevelEntry(_level));
    Spend(ItemType::Refresh);
    EntryPoints::PlayEffect("Audio/prop");
}

void GameBoard::Shuffle() {
    DataController* data = DataController::Instance();
    const uint64_t game = data->GameId();
    shuffling_ = true;
    data->HoldGame(GateReason::Shuffle);
    if (FloorController* floors = floorController.Get()) floors->RemoveFloorsProp();
    // On the scheduler, so that the shuffle also ends when the board is hidden meanwhile.
    engine::Ref<GameBoard> self(this);
    Timer::Schedule(
        [self, game] {
            if (!self || DataController::Instance()->GameId() != game) return;
            DataController::Instance()->ResetAllSprite();
            auto finish = [self, game] {
                DataController* d = DataController::Instance();
                if (d->GameId() == game) d->ReleaseGame(GateReason::Shuffle);
                if (self) self->shuffling_ = false;
            };
            if (FloorController* floors = self->floorController.Get()) {
                floors->ShowFloors(finish);
            } else {
                finish();
            }
        },
        kShuffleWait, false);
}

void GameBoard::OnPauseClick() {
    PauseDialog::Show(false);
}

void GameBoard::OnPiggyClick() {
    PiggyBankDialog::Show();
}

void GameBoard::GiodeShow() {
    ShowGuideBoard();
}

void GameBoard::ShowOrHideRefreshIConTween(bool show) {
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

std::vector<engine::Rect> GameBoard::GuideRects() const {
    std::vector<engine::Rect> rects;
    for (const auto& ref : game_board_guide_pos) {
        const engine::Node* n = ref.Get();
        if (!n) continue;
        const auto c = n->GetWorldCorners();
        rects.push_back({c[0].x, c[0].y, c[2].x - c[0].x, c[2].y - c[0].y});
    }
    return rects;
}

}  // namespace game
