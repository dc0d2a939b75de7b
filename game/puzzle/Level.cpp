/*
 * Answers which tiles lie under others and keeps their look in step as tiles leave and return.
 * RemoveCell and RevokeCell first change the grid and then walk down the lower layers, where each
 * standing tile is judged afresh by IsCellCovered. The overloads that take a CellMap wrap it as a
 * Recolour, so one walk serves both board views and any other callback.
 */
#include "game/puzzle/Level.h"

#include <string>

#include "engine/core/Log.h"
#include "game/puzzle/SquareCell.h"

namespace game {

Level::Level(int id_, int level_, int totalSquare_, std::vector<std::shared_ptr<Floor>> levels_,
             int totalSprite_)
    : id(id_),
      level(level_),
      totalSquare(totalSquare_),
      levels(std::move(levels_)),
      totalSprite(totalSprite_) {}

int Level::TileCount() const {
    int n = 0;
    for (const auto& f : levels) n += f->TileCount();
    return n;
}

std::shared_ptr<Level> Level::CloneMe() const {
    std::vector<std::shared_ptr<Floor>> copies;
    copies.reserve(levels.size());
    // Copying just the pointers would share the Floor objects, and a tile taken in play would
    // vanish from the source level too.
    for (const auto& f : levels) copies.push_back(f->CloneMe());
    return std::make_shared<Level>(id, level, totalSquare, std::move(copies), totalSprite);
}

// Layers shift by half a tile, so an odd distance overlaps four tiles and an even one falls
// exactly on a single tile. For (3,3) on layer 1, layer 2 covers it from (2,2), (2,3), (3,2) or
// (3,3), and layer 3 only from (2,2).
bool Level::IsCellCovered(int x, int y, int layer) const {
    for (const auto& f : levels) {
        const int above = f->level - layer;
        if (above <= 0) continue;
        const int d = above / 2;
        if (above % 2 == 1) {
            if (f->IsHearACell(x - d, y - d - 1) || f->IsHearACell(x - d, y - d) ||
                f->IsHearACell(x - d - 1, y - d - 1) || f->IsHearACell(x - d - 1, y - d))
                return true;
        } else if (f->IsHearACell(x - d, y - d)) {
            return true;
        }
    }
    return false;
}

Floor* Level::FirstFloor(int layer) const {
    for (const auto& f : levels)
        if (f->level == layer) return f.get();
    return nullptr;
}

namespace {
// The callback holds the map by reference, so it must not outlive the map; the overloads here use
// it only within their own call.
Level::Recolour OnCells(const CellMap& cells) {
    return [&cells](int x, int y, int layer, bool white) {
        SquareCell* cell = cells.Find(x, y, layer);
        if (!cell) return false;
        if (white)
            cell->SetWhite();
        else
            cell->SetGray();
        return true;
    };
}
}  // namespace

void Level::RemoveCell(int x, int y, int layer, const CellMap& cells) {
    RemoveCell(x, y, layer, OnCells(cells));
}

void Level::RemoveCell(int x, int y, int layer, const Recolour& recolour) {
    // The flag must be cleared before the walk, or the removed tile would still count as covering
    // those beneath it. RevokeCell sets it first for the same reason.
    if (Floor* f = FirstFloor(layer)) f->SetCellStatus(x, y, false);
    SetCellWhite(x, y, layer, recolour);
}

void Level::RevokeCell(int x, int y, int layer, const CellMap& cells) {
    RevokeCell(x, y, layer, OnCells(cells));
}

void Level::RevokeCell(int x, int y, int layer, const Recolour& recolour) {
    if (Floor* f = FirstFloor(layer)) f->SetCellStatus(x, y, true);
    SetCellGray(x, y, layer, recolour);
}

void Level::GetCell(int x, int y, int layer) {
    if (Floor* f = FirstFloor(layer)) f->SetCellStatus(x, y, true);
}

void Level::SetCellWhite(int x, int y, int layer, const CellMap& cells) {
    SetCellWhite(x, y, layer, OnCells(cells));
}

void Level::SetCellWhite(int x, int y, int layer, const Recolour& recolour) {
    std::unordered_set<CellKey> visited;
    bool reported = false;
    Walk(x, y, layer, recolour, true, visited, reported);
}

void Level::SetCellGray(int x, int y, int layer, const CellMap& cells) {
    SetCellGray(x, y, layer, OnCells(cells));
}

void Level::SetCellGray(int x, int y, int layer, const Recolour& recolour) {
    std::unordered_set<CellKey> visited;
    bool reported = false;
    Walk(x, y, layer, recolour, false, visited, reported);
}

void Level::Walk(int x, int y, int n, const Recolour& recolour, bool white,
                 std::unordered_set<CellKey>& visited, bool& reported) {
    // Layer 1 has nothing beneath it, so the descent ends here.
    if (n < 2) return;
    if (!visited.insert(CellKey(x, y, n)).second) return;
    static constexpr int kFootprint[4][2] = {{0, 0}, {0, 1}, {1, 0}, {1, 1}};  // (dx, dy)
    const int below = n - 1;
    for (const auto& f : levels) {
        if (f->level != below) continue;
        for (const auto& o : kFootprint) {
            const int px = x + o[0], py = y + o[1];
            if (!f->IsHearACell(px, py)) {
                // A gap hides nothing, so the walk passes through it to the layer below.
                Walk(px, py, below, recolour, white, visited, reported);
                continue;
            }
            // Lighting skips tiles that something still covers, and greying skips tiles that
            // nothing covers. The walk may therefore reach more positions than the moved tile
            // really overlaps.
            if (IsCellCovered(px, py, below) == white) continue;
            if (!recolour(px, py, below, white)) {
                if (!reported)
                    engine::Log::Error("[Board] tile (" + std::to_string(px) + ", " +
                                       std::to_string(py) + ", " + std::to_string(below) +
                                       ") stands in the level but has no cell");
                reported = true;
            }
        }
    }
    // The descent goes on under standing tiles as well; positions already passed as gaps return at
    // once through visited. The two orders differ only in the sequence of recolour calls.
    if (white) {
        static constexpr int kNext[4][2] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
        for (const auto& o : kNext)
            Walk(x + o[0], y + o[1], below, recolour, white, visited, reported);
    } else {
        static constexpr int kNext[4][2] = {{1, 1}, {1, 0}, {0, 1}, {0, 0}};
        for (const auto& o : kNext)
            Walk(x + o[0], y + o[1], below, recolour, white, visited, reported);
    }
}

}  // namespace game
