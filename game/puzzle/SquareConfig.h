#pragma once
// SquareConfig: holds the parsed tile table "Data" for the whole run (it is never changed).
// The table is checked whole when it is first used; a faulty table is refused with every
// fault logged by row, and the holder then has no levels (LoadError says why).

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "json/JToken.h"
#include "game/puzzle/Floor.h"
#include "game/puzzle/Level.h"
#include "game/services/TableFaults.h"

namespace game {

class SquareConfig : public engine::Behaviour {
  public:
    // The component in the scene, else a new persistent "SquareConfig" (logs "null SquareData").
    static SquareConfig* Instance();

    // The levels in table order ("Level" row L - 1 is level L); parses "Data" on first use.
    const std::vector<std::shared_ptr<Level>>& LevelData();
    const std::string& LoadError() const { return loadError_; }
    // Parses this table now instead of the packaged one (tests, the table checker).
    bool Load(const kitbase::json::JToken& table);

    // Checks and parses a "Data" table; with a fault nothing is returned.
    static bool Parse(const kitbase::json::JToken& table,
                      std::vector<std::shared_ptr<Floor>>& floors,
                      std::vector<std::shared_ptr<Level>>& levels, TableFaults& faults);

    std::vector<std::shared_ptr<Floor>> floorData;
    std::vector<std::shared_ptr<Level>> levelData;

  protected:
    void OnDestroy() override;

  private:
    bool parsed_ = false;
    std::string loadError_;
};

}  // namespace game
