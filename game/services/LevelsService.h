#pragma once
// LevelsService: the "Levels" table and the game's level count. The count is checked against
// the tile table "Data" when it loads: play never asks for a level that either table lacks.

#include "game/puzzle/LevelLoader.h"
#include "game/services/IService.h"
#include "json/JToken.h"

namespace game {

class LevelsService : public IOnlyLoadService {
  public:
    static constexpr const char* kTable = "Levels";

    // Loads "Levels" (a downloaded one first, else or when it cannot be used the packaged one)
    // and the tile table's level count. Throws TableError when the table used or "Data" is
    // faulty; TotalLevel is then 0. Each level the number board will refuse is logged.
    void Load() override;
    // The same with the tables given (tests, the table checker).
    void Load(const kitbase::json::JToken& levelsTable, int tileLevelCount);

    // Rows of "Levels", or the tile table's level count when that is smaller (logged).
    int TotalLevel() const { return totalLevel_; }
    const LevelData* GetLevelData(int level) const;    // null (logged) for a number without one
    const FloorData* GetFloorBlocks(int floor) const;  // null, logs " floor not exist "
    const LevelLoader& Loader() const { return _levelLoader; }

  private:
    static kitbase::json::JToken ReadTable(bool packaged);  // throws TableError
    void Load(const kitbase::json::JToken& levelsTable);    // with the tile table's count

    LevelLoader _levelLoader;
    int totalLevel_ = 0;
};

}  // namespace game
