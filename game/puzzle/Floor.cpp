/*
 * Keeps a square grid of flags whose side follows from the layer number, and tolerates reads and
 * writes outside it.
 */
#include "game/puzzle/Floor.h"

namespace game {

// Layer 3 gets a 7x7 grid. A number outside 1..9 gets an empty one, where every read is false and
// every write is dropped.
Floor::Floor(int id_, int level_, int squareNum_)
    : id(id_),
      level(level_),
      squareNum(squareNum_),
      squarePos(static_cast<size_t>(GridSize(level_)),
                std::vector<bool>(static_cast<size_t>(GridSize(level_)), false)) {}

Floor::Floor(int id_, int level_, int squareNum_, std::vector<std::vector<bool>> squarePos_)
    : Floor(id_, level_, squareNum_) {
    // Copies just the overlap, so the grid keeps its layer's size: surplus input is cut off and
    // missing positions stay empty.
    for (int x = 0; x < Size() && x < static_cast<int>(squarePos_.size()); ++x)
        for (int y = 0; y < Size() && y < static_cast<int>(squarePos_[x].size()); ++y)
            squarePos[x][y] = squarePos_[x][y];
}

int Floor::TileCount() const {
    int n = 0;
    for (const auto& column : squarePos)
        for (bool b : column) n += b ? 1 : 0;
    return n;
}

bool Floor::IsHearACell(int x, int y) const {
    // Level relies on this when it asks about neighbours past the edge, such as x - 1 at x = 0.
    if (x < 0 || y < 0 || x >= Size() || y >= Size()) return false;
    return squarePos[x][y];
}

void Floor::SetCellStatus(int x, int y, bool status) {
    if (x < 0 || y < 0 || x >= Size() || y >= Size()) return;
    squarePos[x][y] = status;
}

std::shared_ptr<Floor> Floor::CloneMe() const {
    return std::make_shared<Floor>(id, level, squareNum, squarePos);
}

}  // namespace game
