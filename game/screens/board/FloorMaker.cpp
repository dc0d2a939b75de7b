/*
 * Fills one layer view with tiles and keeps their draw order and colours. For each grid position
 * that holds a tile not yet registered, GenCells instantiates the template, sets the tile up,
 * parents it here and registers it with the data controller. SetSibling then places it among its
 * siblings by row, which relies on the row number stored earlier by SetPos. The colour methods
 * work on the tiles currently under this node.
 */
#include "game/screens/board/FloorMaker.h"

#include <vector>

#include "engine/assets/FieldTable.h"
#include "engine/core/Log.h"
#include "framework/util/Tools.h"
#include "game/puzzle/DataController.h"
#include "game/puzzle/SquareCell.h"

namespace game {

namespace {
// Looks at direct children only and skips those without a SquareCell; inactive tiles are included,
// so callers that care must test for that.
std::vector<SquareCell*> Tiles(engine::Node* layer) {
    std::vector<SquareCell*> out;
    for (int i = 0; i < layer->ChildCount(); ++i) {
        if (auto* c = layer->GetChild(i)->GetComponent<SquareCell>()) out.push_back(c);
    }
    return out;
}
}  // namespace

void FloorMaker::GenCells(const Floor& floor, engine::Ref<StoreCellController> tray,
                          engine::Ref<engine::Node> showBoard) {
    if (!cell) {
        engine::Log::Error("[FloorMaker] layer " + std::to_string(level) + " has no tile template");
        return;
    }
    DataController* data = DataController::Instance();
    for (int x = 0; x < floor.Size(); ++x) {
        for (int y = 0; y < floor.Size(); ++y) {
            const int dealt = data->Puzzle().TileAt(x, y, floor.level);
            // A negative value means no tile was dealt here. The CellOf test makes a repeated call
            // add only tiles that have no cell yet.
            if (dealt < 0 || !floor.IsHearACell(x, y) || data->CellOf(dealt)) continue;
            auto* tile = kitbase::Tools::Instantiate<SquareCell>(*cell, {}, 0.0f);
            if (!tile) continue;
            engine::Node* n = tile->node();
            n->SetActive(true);
            tile->SetPos(x, y, level);
            tile->SetSprite(data->Puzzle().TileOf(dealt).picture);
            tile->tileTemplate = cell;
            tile->storeCellController = tray;
            tile->showboard = showBoard;
            tile->overGO.Reset();
            tile->SetReturning(false);
            n->SetParent(node(), false);
            n->localScale = {1.0f, 1.0f, 1.0f};
            n->localRotation = 0.0f;
            SetSibling(n);
            // The grid position becomes a layer position, offset by 60 on both axes: x = 2, y = 1
            // gives (300, 170).
            n->anchoredPosition = {x * kTileWidth + 60.0f, y * kTileHeight + 60.0f};
            tile->SetWhite();
            tile->SetTile(dealt);
            data->RegisterCell(x, y, level, tile);
        }
    }
}

void FloorMaker::SetSibling(engine::Node* tile) {
    auto* self = tile->GetComponent<SquareCell>();
    if (!self) return;
    engine::Node* layer = node();
    for (int i = 0; i < layer->ChildCount(); ++i) {
        engine::Node* other = layer->GetChild(i);
        if (other == tile) continue;
        auto* c = other->GetComponent<SquareCell>();
        // Siblings run from high y to low y, so the first child with a smaller y marks the end of
        // this tile's row. With rows 3, 2, 1 and a new row 2 tile at index 3, the match is index 2
        // and the tile moves there.
        if (c && c->y < self->y) {
            // Counted without the tile itself, which may stand before this child.
            const int at = tile->GetSiblingIndex() < i ? i - 1 : i;
            tile->SetSiblingIndex(at);
            return;
        }
    }
    tile->SetAsLastSibling();
}

void FloorMaker::SetWhite() {
    for (SquareCell* c : Tiles(node())) c->SetWhite();
}

void FloorMaker::CheckCellColor() {
    for (SquareCell* c : Tiles(node())) {
        if (c->node()->ActiveSelf()) c->CheckColor(level);
    }
}

void FloorMaker::DescribeFields(engine::FieldTable<FloorMaker>& f) {
    f.Field("cell", &FloorMaker::cell);
    f.Int("level", &FloorMaker::level);
}

}  // namespace game
