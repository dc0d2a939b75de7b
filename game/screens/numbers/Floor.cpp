/*
 * Gives templates the layer's grid size and links by name, and empties a layer between levels.
 */
#include "game/screens/numbers/Floor.h"

#include "engine/core/Node.h"
#include "game/screens/numbers/NCell.h"

namespace game::numbers {

void Floor::DescribeFields(engine::FieldTable<Floor>& f) {
    f.Int("Row", &Floor::Row);
    f.Int("Column", &Floor::Column);
    f.Ref("topFloor", &Floor::topFloor);
    f.Ref("bottomFloor", &Floor::bottomFloor);
    f.List("canDropToThisFloors", &Floor::canDropToThisFloors);
    f.List("thisCanDropFloor", &Floor::thisCanDropFloor);
}

void Floor::ClearCells() {
    for (auto& [place, cell] : NCellDics) {
        if (NCell* c = cell.Get()) engine::Destroy(c->node());
    }
    NCellDics.clear();
    // -1 stands for no cells: the first one built, even at row 0, raises the maximum.
    NCellMaxColumn = NCellMaxRow = -1;
}

}  // namespace game::numbers
