#pragma once
// Floor: one layer view of the number-pair board. The scene gives its grid size and its links
// (the board reads its stack from them); the board puts the level's cells under it, each at
// (column x 105, -row x 105) from its top-left corner, and keeps them by place index.

#include <map>
#include <vector>

#include "engine/assets/FieldTable.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game::numbers {

class NCell;

class Floor : public engine::Behaviour {
  public:
    static constexpr float CellWidth = 105.0f;
    static constexpr float CellHeight = 105.0f;

    int Row = 0, Column = 0;
    engine::Ref<Floor> topFloor;                          // the layer directly above
    engine::Ref<Floor> bottomFloor;                       // the layer directly below
    std::vector<engine::Ref<Floor>> canDropToThisFloors;  // two, four, ... levels above
    std::vector<engine::Ref<Floor>> thisCanDropFloor;     // two, four, ... levels below
    int NCellMaxColumn = -1, NCellMaxRow = -1;
    std::map<int, engine::Ref<NCell>> NCellDics;  // place index (row * Column + column)

    static void DescribeFields(engine::FieldTable<Floor>& f);

    // Destroys every cell of the layer and forgets them at once.
    void ClearCells();
};

}  // namespace game::numbers
