#pragma once
// The "Levels" table of the number-pair board: layer block layouts by key ("Floor") and level
// records by level number ("Level"). Its row count is also the game's level count.

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "game/services/TableFaults.h"
#include "json/JToken.h"

namespace game {

struct FloorData {
    int Floor = 0;                            // layer number, 1 for the bottom
    std::vector<std::pair<int, int>> Blocks;  // (x row, y column), 1-based, in table order
};

struct LevelData {
    int CellCount = 0;
    int MaxNum = 0;
    int SamePercent = 0;
    std::vector<int> LevelFloors;  // layout keys, bottom first as listed
    std::string refusal;           // why the level does not start; empty when it does
};

class LevelLoader {
  public:
    static constexpr int kMaxFloors = 9;  // layer i (0-based) has (9 - i) x (9 - i) places

    // Checks the whole table: every fault goes to `faults` and nothing of a faulty table is
    // kept. Level rows in table order are also kept as the list of level numbers. A level
    // that the board cannot play (see Refusal) keeps its reason in `refusal`.
    bool Parse(const kitbase::json::JToken& table, TableFaults& faults);

    // Why a level cannot be played as its layouts lay it out: a layout missing or empty, a
    // block outside its layer, a place filled twice, a number or chance out of range, or a
    // CellCount that is odd or differs from the cells the layouts give (such a level could
    // never be won). `layouts` follows level.LevelFloors, null where a key has no layout.
    // Empty when it can be played.
    static std::string Refusal(const LevelData& level,
                               const std::vector<const FloorData*>& layouts);

    std::map<int, FloorData> FloorBlocks;
    std::map<int, LevelData> LevelDatas;
    std::vector<int> levelOrder;  // level numbers in row order
};

}  // namespace game
