#pragma once
// Square: a tile place with the index of its picture in the set.

namespace game {

struct Square {
    int x = 0;
    int y = 0;
    int spriteIndex = 0;
};

}  // namespace game
