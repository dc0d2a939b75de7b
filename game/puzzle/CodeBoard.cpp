/*
 * Builds the puzzle board in code and fills it with tiles. Create adds the component and calls
 * Build, which makes the tile template, six floor layers, the show layer and the tray; this must
 * come before StartLevel. StartLevel loads the level into the shared DataController, and GenCells
 * then clears the old tiles and makes one SquareCell per tile, registering each with that
 * controller.
 */
#include "game/puzzle/CodeBoard.h"

#include <string>

#include "engine/tween/Tween.h"
#include "framework/util/Tools.h"
#include "game/puzzle/DataController.h"
#include "game/puzzle/SquareCell.h"
#include "game/puzzle/StoreCellController.h"

namespace game {

using engine::Node;
using engine::Ref;

std::shared_ptr<const engine::Template> CodeBoard::MakeTileTemplate() {
    return std::make_shared<engine::CodeTemplate>("SquareCell", [](Node* root) {
        // Anchored to the parent's lower-left corner, so the positions GenCells gives count from
        // the corner of the layer.
        root->anchorMin = root->anchorMax = {0.0f, 0.0f};
        root->sizeDelta = {kTileWidth, kTileHeight};
        Node* body = Node::Create("Body", root);
        body->sizeDelta = {kTileWidth, kTileHeight};
        Node* icon = Node::Create("Icon", body);
        icon->sizeDelta = {kTileWidth, kTileWidth};
        auto* cell = root->AddComponent<SquareCell>();
        cell->tranBody = Ref<Node>(body);
    });
}

CodeBoard* CodeBoard::Create(Node* parent) {
    Node* root = Node::Create("GameBoard", parent);
    auto* board = root->AddComponent<CodeBoard>();
    board->Build();
    return board;
}

void CodeBoard::Build() {
    Node* root = node();
    tileTemplate = MakeTileTemplate();
    Node* layers = Node::Create("Floors", root);
    layers->sizeDelta = {9 * kTileWidth, 9 * kTileHeight};
    for (int i = 0; i < 6; ++i) {
        Node* layer = Node::Create("Floor" + std::to_string(i + 1), layers);
        layer->anchorMin = layer->anchorMax = {0.0f, 0.0f};
        layer->pivot = {0.0f, 0.0f};
        // Each floor is one tile smaller than the one below and shifted by half a tile, which
        // keeps it centred on the 9 x 9 area. For i = 2 it is 7 tiles wide and starts 1 tile in,
        // leaving 1 tile on the far side.
        layer->sizeDelta = {(9 - i) * kTileWidth, (9 - i) * kTileHeight};
        layer->anchoredPosition = {i * kTileWidth / 2, i * kTileHeight / 2};
        floors[static_cast<size_t>(i)] = Ref<Node>(layer);
    }
    Node* above = Node::Create("ShowBoard", root);
    showBoard = Ref<Node>(above);

    Node* bar = Node::Create("Tray", root);
    bar->anchoredPosition = {0.0f, -700.0f};
    Node* slots = Node::Create("Cells", bar);
    auto* store = bar->AddComponent<StoreCellController>();
    for (int i = 0; i < StoreCellController::kSlots; ++i) {
        Node* anchor = Node::Create("Cell" + std::to_string(i), slots);
        anchor->sizeDelta = {kTileWidth, kTileWidth};
        // Slot 0 stands 3.5 tile widths left of the tray's middle, slot 3 half a width left.
        anchor->anchoredPosition = {(i - 3.5f) * kTileWidth, 0.0f};
        store->cells[static_cast<size_t>(i)] = Ref<Node>(anchor);
    }
    store->showBoard = showBoard;
    tray = Ref<StoreCellController>(store);
}

Node* CodeBoard::Layer(int layer) const {
    // Floors are numbered from 1 while the array starts at 0. A number outside 1 to 6 gives null,
    // and GenCells then skips that floor.
    if (layer < 1 || layer > 6) return nullptr;
    return floors[static_cast<size_t>(layer - 1)].Get();
}

bool CodeBoard::StartLevel(int level) {
    DataController* data = DataController::Instance();
    // A level that fails to load returns here, before the old tiles are touched and without
    // releasing the Starting gate.
    if (!data->InitLevelData(level, true)) return false;
    data->SetInGame(true);
    GenCells();
    // Released last, once the tiles stand and are registered.
    data->ReleaseGame(GateReason::Starting);
    return true;
}

void CodeBoard::GenCells() {
    DataController* data = DataController::Instance();
    // Tiles of the last game, hover copies and tiles still flying back included: the new
    // game's landings ignore them, so they would stand over the new board for good.
    auto park = [](Node* parent) {
        if (!parent) return;
        // The children are copied first, since destroying them may change the list being walked.
        // Their tweens are killed before that, so none goes on driving a discarded node.
        std::vector<Node*> old;
        for (int i = 0; i < parent->ChildCount(); ++i) old.push_back(parent->GetChild(i));
        for (Node* n : old) {
            engine::Tween::KillAll(n);
            kitbase::Tools::Destroy(n);
        }
    };
    for (const auto& f : floors) park(f.Get());
    park(showBoard.Get());
    if (StoreCellController* t = tray.Get()) t->SyncGame();
    const TilePuzzle& puzzle = data->Puzzle();
    // The old tiles are already cleared here, so without level data the board stays empty.
    if (!puzzle.LevelData()) return;
    std::vector<SquareCell*> made;
    for (const auto& floor : puzzle.LevelData()->Levels()) {
        Node* layer = Layer(floor->level);
        if (!layer) continue;
        for (int x = 0; x < floor->Size(); ++x) {
            for (int y = 0; y < floor->Size(); ++y) {
                const int tile = puzzle.TileAt(x, y, floor->level);
                // Skips places with no tile, places the floor does not have, and tiles that
                // already have a cell, so no tile is built twice.
                if (tile < 0 || !floor->IsHearACell(x, y) || data->CellOf(tile)) continue;
                auto* cell = kitbase::Tools::Instantiate<SquareCell>(*tileTemplate, {}, 0.0f);
                if (!cell) continue;
                Node* n = cell->node();
                cell->SetPos(x, y, floor->level);
                cell->SetSprite(puzzle.TileOf(tile).picture);
                cell->tileTemplate = tileTemplate;
                cell->storeCellController = tray;
                cell->showboard = showBoard;
                // The hover copy and returning flag are cleared, and scale and rotation set below,
                // so the tile does not depend on the state its instance came with.
                cell->overGO.Reset();
                cell->SetReturning(false);
                n->SetParent(layer, false);
                n->localScale = {1.0f, 1.0f, 1.0f};
                n->localRotation = 0.0f;
                // Before the first tile of a lower row: rows draw from the top down.
                for (int i = 0; i < layer->ChildCount(); ++i) {
                    Node* other = layer->GetChild(i);
                    auto* c = other ? other->GetComponent<SquareCell>() : nullptr;
                    // With rows 2, 1, 0 already in the layer, a new tile of row 1 goes in just
                    // before the row 0 tile; one of row 0 finds no lower row and stays last.
                    // Inactive children are ignored.
                    if (other != n && other->ActiveSelf() && c && c->y < y) {
                        n->SetSiblingIndex(i);
                        break;
                    }
                }
                n->anchoredPosition = {x * kTileWidth + 60.0f, y * kTileHeight + 60.0f};
                cell->SetTile(tile);
                data->RegisterCell(x, y, floor->level, cell);
                cell->SetWhite();
                made.push_back(cell);
            }
        }
    }
    // A second pass, because during the loop the tiles of later floors are not registered yet and
    // a check could not take them into account.
    for (SquareCell* c : made) c->CheckColor(c->level);
}

}  // namespace game
