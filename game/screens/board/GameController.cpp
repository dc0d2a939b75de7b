#include "game/screens/board/GameController.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/SceneManager.h"
#include "game/puzzle/DataController.h"
#include "game/puzzle/SquareConfig.h"
#include "game/screens/board/GameBoard.h"
#include "game/screens/common/LaterParts.h"
#include "game/screens/common/MenuStack.h"
#include "game/screens/common/PlatformCalls.h"
#include "game/services/Services.h"

namespace game {

namespace {
engine::Ref<GameController> gInstance;
}

GameController* GameController::Instance() {
    if (GameController* c = gInstance.Get()) return c;
    engine::Log::Info("null GameController");
    engine::Node* n = engine::Node::Create("GameController");
    engine::SceneManager::DontDestroyOnLoad(n);
    gInstance = engine::Ref<GameController>(n->AddComponent<GameController>());
    return gInstance.Get();
}

bool GameController::Init(int level, bool isnewgame) {
    if (!DataController::Instance()->InitLevelData(level, isnewgame)) return false;
    const std::string key = "LV" + std::to_string(level);
    StatEventTrigger("Level_Start", kitbase::json::JObject{{key, 1}});
    for (int milestone : {1, 5, 10, 20, 50}) {
        if (level != milestone) continue;
        StatEventTrigger("Level_Start_" + std::to_string(milestone),
                         kitbase::json::JObject{{key, 1}});
    }
    return true;
}

int GameController::LevelCount() {
    int count = static_cast<int>(SquareConfig::Instance()->LevelData().size());
    if (Services::Levels && Services::Levels->TotalLevel() > 0)
        count = std::min(count, Services::Levels->TotalLevel());
    return count;
}

int GameController::ClampLevel(int level) {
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
    if (auto home = MainBoardGroup(); home && menu->Contains(home.get())) {
        menu->BackTo(home, true);
        return;
    }
    while (menu->TopGroup()) menu->Back(true);
}

}  // namespace game
