#pragma once
// SquareCell: the view of one tile of the puzzle, on the board or (as a copy) in the tray: its
// place (column, row, layer), its picture, its lit or grey look, the hover highlight and the
// tap that sends it to the tray. It shows what the puzzle says of its tile (Tile()); tiles
// match when they hold the same picture object.
//
// A tap is made by OnPointClick (the pointer forwarder of the tile and the hint call it); it
// answers whether it was accepted: only while the game runs, the tray has room, and the tile
// is a board tile standing on the board and not flying back to it.

#include <memory>

#include "engine/assets/FieldTableFwd.h"
#include "engine/assets/Template.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "game/puzzle/ICellView.h"
#include "game/puzzle/TilePicture.h"

namespace game {

class StoreCellController;

class SquareCell : public engine::Behaviour {
  public:
    static constexpr engine::Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
    static constexpr engine::Color kGray{0.5f, 0.5f, 0.5f, 1.0f};
    // The fields and methods its templates may set and bind.
    static void DescribeFields(engine::FieldTable<SquareCell>& f);

    // Set by whoever builds the tile (the layer view, the tray, the hover copy).
    engine::Ref<StoreCellController> storeCellController;
    engine::Ref<engine::Node> tranBody;                    // the body, scaled 1 on copies
    engine::Ref<engine::Node> showboard;                   // layer above the board for hover copies
    engine::Ref<engine::Node> overGO;                      // the hover copy, or none
    std::shared_ptr<const engine::Template> tileTemplate;  // copies are made from it
    int x = 0, y = 0, level = 0;

    void SetPos(int x_, int y_, int level_);
    int Tile() const { return tile_; }  // the puzzle's tile number, -1 before it is registered
    void SetTile(int tile) { tile_ = tile; }
    int GetX() const { return x; }
    int GetY() const { return y; }
    int GetLevel() const { return level; }
    void SetSprite(Picture picture);
    const Picture& GetSprite() const { return picture_; }

    void SetWhite();             // white, hit area on (tappable)
    void SetGray();              // grey, hit area off
    void CheckColor(int layer);  // grey when the level in play covers it, else white
    bool IsLit() const { return lit_; }
    engine::Color GetColor() const { return color_; }
    bool IsRaycastOn() const { return raycast_; }
    void SetRaycast(bool on);

    // Flying back to the board (undo, revive): no hit area, no tap, skipped by the hint.
    bool IsReturning() const { return returning_; }
    void SetReturning(bool returning);

    void OnPointEnter();
    void OnPointExit();
    bool OnPointClick();

  protected:
    void Awake() override;

  private:
    // A pooled copy of this tile under parent at its world place, looking like it.
    SquareCell* MakeCopy(engine::Node* parent) const;
    void Mirror();

    Picture picture_;
    engine::Color color_ = kWhite;
    bool lit_ = true;
    bool raycast_ = true;
    bool returning_ = false;
    int tile_ = -1;
    engine::Ref<ICellView> view_;
};

}  // namespace game
