#pragma once
// CellMap: every board tile of the game in play under its (column, row, layer) triplet, in
// registration order (the hint walks it in that order). Tiles are held weakly.

#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "framework/util/Triplet.h"

namespace game {

class SquareCell;
using CellKey = kitbase::Triplet<int, int, int>;

class CellMap {
  public:
    using Entry = std::pair<CellKey, engine::Ref<SquareCell>>;

    SquareCell* Find(const CellKey& key) const;
    SquareCell* Find(int x, int y, int layer) const { return Find(CellKey(x, y, layer)); }
    bool Contains(const CellKey& key) const { return index_.count(key) != 0; }
    bool Add(const CellKey& key, SquareCell* cell);  // false when the key is taken
    void Clear();
    int Size() const { return static_cast<int>(entries_.size()); }
    const std::vector<Entry>& Entries() const { return entries_; }

  private:
    std::vector<Entry> entries_;
    std::unordered_map<CellKey, size_t> index_;
};

}  // namespace game
