#pragma once
// TileView: draws a tile's rule state: its picture from the tile-picture atlas, its lit or
// grey tint, and whether its image takes the pointer (the tile's hit area).

#include "engine/assets/FieldTableFwd.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "game/puzzle/ICellView.h"

namespace game {

class TileView : public engine::Behaviour, public ICellView {
  public:
    // The fields and methods its templates may set and bind.
    static void DescribeFields(engine::FieldTable<TileView>& f);
    engine::Ref<engine::Image> icon;  // the image on this node when unset

    void ShowPicture(const Picture& picture) override;
    void ShowColor(engine::Color color) override;
    void SetHitArea(bool on) override;

  private:
    engine::Image* Icon();
};

}  // namespace game
