#include "game/services/LevelsService.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "framework/util/Utils.h"
#include "game/puzzle/SquareConfig.h"
#include "game/services/TableFaults.h"
#include "json/JsonException.h"

namespace game {

void LevelsService::Load() {
    totalLevel_ = 0;
    kitbase::json::JToken table;
    try {
        table = ui::Utils::GetLocalJson("Levels");
    } catch (const kitbase::json::JsonException& e) {
        throw TableError(std::string("Levels: ") + e.what());
    }
    SquareConfig* tiles = SquareConfig::Instance();
    const auto& tileLevels = tiles->LevelData();
    if (!tiles->LoadError().empty())
        throw TableError("the level count needs \"Data\", which did not load: " +
                         tiles->LoadError());
    Load(table, static_cast<int>(tileLevels.size()));
}

void LevelsService::Load(const kitbase::json::JToken& levelsTable, int tileLevelCount) {
    totalLevel_ = 0;
    TableFaults faults("Levels");
    _levelLoader.Parse(levelsTable, faults);
    faults.ThrowIfAny();
    for (const auto& [number, data] : _levelLoader.LevelDatas) {
        if (!data.refusal.empty())
            engine::Log::Error("[Levels] level " + std::to_string(number) +
                               " will not start: " + data.refusal);
    }
    const int rows = static_cast<int>(_levelLoader.levelOrder.size());
    totalLevel_ = std::min(rows, tileLevelCount);
    if (rows != tileLevelCount) {
        engine::Log::Error("[Tables] \"Levels\" has " + std::to_string(rows) +
                           " levels and \"Data\" " + std::to_string(tileLevelCount) +
                           "; the game offers " + std::to_string(totalLevel_));
    }
}

const LevelData* LevelsService::GetLevelData(int level) const {
    auto it = _levelLoader.LevelDatas.find(level);
    if (it == _levelLoader.LevelDatas.end()) {
        engine::Log::Error("[Levels] level " + std::to_string(level) + " has no record");
        return nullptr;
    }
    return &it->second;
}

const FloorData* LevelsService::GetFloorBlocks(int floor) const {
    auto it = _levelLoader.FloorBlocks.find(floor);
    if (it == _levelLoader.FloorBlocks.end()) {
        engine::Log::Error(std::to_string(floor) + " floor not exist ");
        return nullptr;
    }
    return &it->second;
}

}  // namespace game
