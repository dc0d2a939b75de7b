/*
 * Loads the "Levels" table and settles how many levels the game offers. Load picks the downloaded
 * or the packaged table, ReadTable turns it into JSON, and the last overload parses it, collects
 * its faults and compares its rows with the tile table's count. The count is set only after the
 * checks pass, so a load that throws leaves it at 0.
 */
#include "game/services/LevelsService.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "framework/online/ResManager.h"
#include "framework/util/Tools.h"
#include "framework/util/Utils.h"
#include "game/puzzle/SquareConfig.h"
#include "game/services/TableFaults.h"
#include "json/JsonException.h"

namespace game {

void LevelsService::Load() {
    totalLevel_ = 0;
    // A downloaded table replaces the packaged one; one that does not load, or is faulty, must
    // not leave the game without levels (nor the profile unsaved): the packaged one is used.
    const bool downloaded = kitbase::ResManager::GetOrCreate().DownloadedFiles().count(
                                kitbase::ResManager::DownloadedName(kTable)) > 0;
    if (downloaded) {
        try {
            // Reading, parsing and the tile check all report through TableError, so a failure in
            // any of them leads to the packaged table.
            Load(ReadTable(false));
            return;
        } catch (const TableError& e) {
            engine::Log::Error(std::string("[Tables] the downloaded \"Levels\" cannot be used (") +
                               e.what() + "); the packaged table is used");
        }
    }
    // Nothing is left to fall back on here, so a TableError goes to the caller.
    Load(ReadTable(true));
}

kitbase::json::JToken LevelsService::ReadTable(bool packaged) {
    try {
        return packaged ? kitbase::Tools::GetLocalJson(kTable) : ui::Utils::GetLocalJson(kTable);
    } catch (const kitbase::json::JsonException& e) {
        // Converted so that unreadable JSON takes the same fallback path as faulty contents.
        throw TableError(std::string(kTable) + ": " + e.what());
    }
}

void LevelsService::Load(const kitbase::json::JToken& levelsTable) {
    SquareConfig* tiles = SquareConfig::Instance();
    const auto& tileLevels = tiles->LevelData();
    if (!tiles->LoadError().empty())
        throw TableError("the level count needs \"Data\", which did not load: " +
                         tiles->LoadError());
    Load(levelsTable, static_cast<int>(tileLevels.size()));
}

void LevelsService::Load(const kitbase::json::JToken& levelsTable, int tileLevelCount) {
    totalLevel_ = 0;
    TableFaults faults("Levels");
    _levelLoader.Parse(levelsTable, faults);
    faults.ThrowIfAny();
    // A refused level is not a table fault: it is logged, keeps its number and still counts
    // towards the total.
    for (const auto& [number, data] : _levelLoader.LevelDatas) {
        if (!data.refusal.empty())
            engine::Log::Error("[Levels] level " + std::to_string(number) +
                               " will not start: " + data.refusal);
    }
    const int rows = static_cast<int>(_levelLoader.levelOrder.size());
    // The smaller count wins so that each offered level has both a row and tiles: 120 rows with
    // 100 tile levels offer 100.
    totalLevel_ = std::min(rows, tileLevelCount);
    if (rows != tileLevelCount) {
        engine::Log::Error("[Tables] \"Levels\" has " + std::to_string(rows) +
                           " levels and \"Data\" " + std::to_string(tileLevelCount) +
                           "; the game offers " + std::to_string(totalLevel_));
    }
}

// Looks in the parsed table and not at TotalLevel, so a row beyond the offered count is still
// found. The record belongs to the loader; do not hold the pointer across another Load.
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
