#pragma once
// Floor: one layer of a level: its number (1 = bottom, at most 6) and a (10 - number) square
// grid of tile positions, indexed [x][y], true where a tile stands now.

#include <memory>
#include <vector>

namespace game {

class Floor {
  public:
    static constexpr int kMaxLayer = 6;
    static int GridSize(int layer) { return layer >= 1 && layer <= 9 ? 10 - layer : 0; }

    Floor(int id_, int level_, int squareNum_);  // every position empty
    Floor(int id_, int level_, int squareNum_, std::vector<std::vector<bool>> squarePos_);

    int id;
    int level;      // layer number
    int squareNum;  // the table's tile count (kept, not used by a rule)
    std::vector<std::vector<bool>> squarePos;

    int Level() const { return level; }
    const std::vector<std::vector<bool>>& SquarePos() const { return squarePos; }
    int Size() const { return static_cast<int>(squarePos.size()); }
    int TileCount() const;

    bool IsHearACell(int x, int y) const;           // false outside the grid
    void SetCellStatus(int x, int y, bool status);  // nothing outside the grid
    std::shared_ptr<Floor> CloneMe() const;
};

}  // namespace game
