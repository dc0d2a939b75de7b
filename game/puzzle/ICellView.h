#pragma once
// ICellView: how a tile's look reaches the screen. SquareCell keeps the rule state (picture,
// lit or grey, hit area) and mirrors each change to the first ICellView on its node or below;
// the board's tile template supplies one that sets its image and raycast target. Without a
// view (headless rules, tests, the level bot) nothing is drawn and the rules run the same.

#include "engine/core/Math.h"
#include "game/puzzle/TilePicture.h"

namespace game {

class ICellView {
  public:
    virtual ~ICellView() = default;
    virtual void ShowPicture(const Picture& picture) = 0;
    virtual void ShowColor(engine::Color color) = 0;
    virtual void SetHitArea(bool on) = 0;  // whether pointer events reach the tile
};

}  // namespace game
