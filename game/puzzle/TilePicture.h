#pragma once
// Tile pictures: the named pictures of a packaged tile-picture atlas, in the atlas's order.
// Tiles match when they hold the same picture object (pointer identity), so a set is loaded
// once per switch and its pictures are shared by every tile of the game. Drawing them is the
// board view's business; the rules only compare and name them.

#include <memory>
#include <string>
#include <vector>

namespace game {

struct TilePicture {
    std::string atlas;  // asset path of the atlas, "Atlas/SquareSprite_0"
    std::string name;   // sprite name within it, "p07"
    int index = 0;      // position in the atlas
};
using Picture = std::shared_ptr<const TilePicture>;

class PictureSet {
  public:
    static std::string AtlasPath(int setIndex);  // "Atlas/SquareSprite_{0}"
    // The pictures of a set in atlas order; empty when the atlas is missing or unreadable.
    static std::vector<Picture> Load(int setIndex);
    static bool Exists(int setIndex);
};

}  // namespace game
