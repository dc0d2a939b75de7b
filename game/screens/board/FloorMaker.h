#pragma once
// FloorMaker: one layer view of the board. Its children are the tiles of its layer, built
// from the tile template and drawn higher rows first, so that a lower row overlaps the row
// behind it.

#include <memory>

#include "engine/assets/FieldTableFwd.h"
#include "engine/assets/Template.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "game/puzzle/Floor.h"

namespace game {

class SquareCell;
class StoreCellController;

class FloorMaker : public engine::Behaviour {
  public:
    // The fields and methods its templates may set and bind.
    static void DescribeFields(engine::FieldTable<FloorMaker>& f);
    static constexpr float kTileWidth = 120.0f;
    static constexpr float kTileHeight = 110.0f;

    std::shared_ptr<const engine::Template> cell;  // the tile template
    int level = 0;                                 // the layer number this view shows

    // The tiles of one layer of the level in play, registered with the data controller.
    void GenCells(const Floor& floor, engine::Ref<StoreCellController> tray,
                  engine::Ref<engine::Node> showBoard);
    void SetSibling(engine::Node* tile);  // before the first tile of a lower row
    void SetWhite();                      // every tile lit
    void CheckCellColor();                // every tile grey when covered, else lit
};

}  // namespace game
