#pragma once
// CodeBoard: the game board's pieces built by code, until the board template and its layer
// views land: six layer containers (each half a tile right of and above the one below), the
// layer above them for tiles flying back, the tray with its eight slot anchors, and the tile
// template. GenCells lays the tiles of the level in play as the layer views do. It draws
// nothing, so the rules, tests and the level bot run headless on it.

#include <array>
#include <memory>

#include "engine/assets/Template.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"

namespace game {

class StoreCellController;

class CodeBoard : public engine::Behaviour {
  public:
    static constexpr float kTileWidth = 120.0f;
    static constexpr float kTileHeight = 110.0f;

    // A new board node ("GameBoard") under parent (a scene root when null).
    static CodeBoard* Create(engine::Node* parent = nullptr);
    // The tile template: a root with a SquareCell, its "Body" and the body's "Icon".
    static std::shared_ptr<const engine::Template> MakeTileTemplate();

    // The tiles of the data controller's level: pooled, pictured as dealt, placed,
    // registered, and lit or greyed by what covers them. Tiles of an earlier level are parked.
    void GenCells();
    // A new game of the level on this board, its tiles laid, play started at once (no slide-in).
    bool StartLevel(int level);

    StoreCellController* Tray() const { return tray.Get(); }
    engine::Node* Layer(int layer) const;  // the container of layer 1..6

    std::shared_ptr<const engine::Template> tileTemplate;
    std::array<engine::Ref<engine::Node>, 6> floors;
    engine::Ref<engine::Node> showBoard;
    engine::Ref<StoreCellController> tray;

  private:
    void Build();
};

}  // namespace game
