/*
 * Starts levels and leads back to the home screen. Init deals the level through the data
 * controller and reports its start; StartLevel adds the board when that succeeded. LevelCount and
 * ClampLevel give callers the playable range, but neither Init nor StartLevel clamps, so the
 * caller must pass a valid level.
 */
#include "game/screens/board/GameController.h"

#include <algorithm>
#include <string>

#include "client/StatEvent.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/SceneManager.h"
#include "game/puzzle/DataController.h"
#include "game/puzzle/SquareConfig.h"
#include "game/screens/board/GameBoard.h"
#include "game/screens/common/MenuStack.h"
#include "game/screens/home/MainBoard.h"
#include "game/services/Services.h"

namespace game {

namespace {

engine::Ref<GameController> gInstance;

// The statistics of the milestone levels' starts.
const gameclient::StatEvent* MilestoneStart(int level) {
    using E = gameclient::StatEvent;
    // Other levels return null, and Init then sends just the general start event.
    switch (level) {
        case 1: return &E::Level_Start_1;
        case 5: return &E::Level_Start_5;
        case 10: return &E::Level_Start_10;
        case 20: return &E::Level_Start_20;
        case 50: return &E::Level_Start_50;
        default: return nullptr;
    }
}

}  // namespace

GameController* GameController::Instance() {
    if (GameController* c = gInstance.Get()) return c;
    engine::Log::Info("null GameController");
    engine::Node* n = engine::Node::Create("GameController");
    engine::SceneManager::DontDestroyOnLoad(n);
    gInstance = engine::Ref<GameController>(n->AddComponent<GameController>());
    return gInstance.Get();
}

bool GameController::Init(int level, bool isnewgame) {
    // Dealing comes first, so a level that could not be dealt is not counted as started.
    if (!DataController::Instance()->InitLevelData(level, isnewgame)) return false;
    const std::string key = "LV" + std::to_string(level);
    gameclient::StatEvent::Level_Start.Trigger(kitbase::json::JObject{{key, 1}});
    if (const gameclient::StatEvent* milestone = MilestoneStart(level))
        milestone->Trigger(kitbase::json::JObject{{key, 1}});
    return true;
}

int GameController::LevelCount() {
    int count = static_cast<int>(SquareConfig::Instance()->LevelData().size());
    // A service total of 0 or less is ignored. With 100 levels in the table, a total of 80 gives
    // 80 and a total of 0 gives 100.
    if (Services::Levels && Services::Levels->TotalLevel() > 0)
        count = std::min(count, Services::Levels->TotalLevel());
    return count;
}

int GameController::ClampLevel(int level) {
    // The upper bound is kept at 1 or more because std::clamp needs low <= high; an empty table
    // therefore yields level 1.
    return std::clamp(level, 1, std::max(1, LevelCount()));
}

bool GameController::StartLevel(int level) {
    if (!Instance()->Init(level, true)) return false;
    GameBoard::Show();
    return true;
}

void GameController::GoHome() {
    MenuStack* menu = MenuStack::Ins();
    if (!menu) return;
    // The home group counts only while the stack still contains it; otherwise the loop below
    // closes groups until none is left.
    if (auto home = ui::MainBoard::Group; home && menu->Contains(home.get())) {
        menu->BackTo(home, true);
        return;
    }
    while (menu->TopGroup()) menu->Back(true);
}

}  // namespace game
