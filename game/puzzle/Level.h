#pragma once
// Level: one level of the tile table: its layers and counts, and the rules on them: which
// tiles higher layers cover, taking a tile off (lighting what it uncovered) and putting one
// back (greying what it covers again). Layer n's tile (x, y) lies over (x, y), (x, y + 1),
// (x + 1, y), (x + 1, y + 1) of layer n - 1. Play works on a CloneMe copy.

#include <functional>
#include <memory>
#include <unordered_set>
#include <vector>

#include "game/puzzle/CellMap.h"
#include "game/puzzle/Floor.h"

namespace game {

class Level {
  public:
    Level(int id_, int level_, int totalSquare_, std::vector<std::shared_ptr<Floor>> levels_,
          int totalSprite_);

    int id;
    int level;                                   // the number shown on the board
    int totalSquare;                             // tiles of the level
    std::vector<std::shared_ptr<Floor>> levels;  // layers in table order (shared in the table)
    int totalSprite;                             // distinct pictures

    int TheLevel() const { return level; }
    int TotalSquare() const { return totalSquare; }
    int TotalSprite() const { return totalSprite; }
    const std::vector<std::shared_ptr<Floor>>& Levels() const { return levels; }
    int TileCount() const;  // tiles standing now

    std::shared_ptr<Level> CloneMe() const;  // the layers copied, so play never changes the table

    // Lights (white) or greys the tile standing at a position; false when nothing answers
    // for it there (a broken board, logged once per walk).
    using Recolour = std::function<bool(int x, int y, int layer, bool white)>;

    bool IsCellCovered(int x, int y, int layer) const;
    // Takes the tile off the first layer of that number, then lights what it uncovered.
    void RemoveCell(int x, int y, int layer, const CellMap& cells);
    void RemoveCell(int x, int y, int layer, const Recolour& recolour);
    // Puts the tile back, then greys what it covers again.
    void RevokeCell(int x, int y, int layer, const CellMap& cells);
    void RevokeCell(int x, int y, int layer, const Recolour& recolour);
    void GetCell(int x, int y, int layer);  // puts the tile back without recolouring
    void SetCellWhite(int x, int y, int layer, const CellMap& cells);
    void SetCellWhite(int x, int y, int layer, const Recolour& recolour);
    void SetCellGray(int x, int y, int layer, const CellMap& cells);
    void SetCellGray(int x, int y, int layer, const Recolour& recolour);

  private:
    Floor* FirstFloor(int layer) const;
    // Every position under the footprint, looked at once per walk (the same visit twice
    // changes nothing, and the plain recursion costs 8^depth).
    void Walk(int x, int y, int n, const Recolour& recolour, bool white,
              std::unordered_set<CellKey>& visited, bool& reported);
};

}  // namespace game
