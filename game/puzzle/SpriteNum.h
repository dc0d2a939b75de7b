#pragma once
// SpriteNum: a tile picture with a count.

#include "game/puzzle/TilePicture.h"

namespace game {

struct SpriteNum {
    Picture sprite;
    int num = 0;

    void NumAdd() { ++num; }
};

}  // namespace game
