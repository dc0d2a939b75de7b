/*
 * A vector keeps the order and a hash map gives each key's position in it. Positions stay valid
 * because entries are only appended or all cleared together.
 */
#include "game/puzzle/CellMap.h"

#include "game/puzzle/SquareCell.h"

namespace game {

SquareCell* CellMap::Find(const CellKey& key) const {
    auto it = index_.find(key);
    // Also null for a destroyed tile, whose key still counts as taken.
    return it == index_.end() ? nullptr : entries_[it->second].second.Get();
}

bool CellMap::Add(const CellKey& key, SquareCell* cell) {
    if (index_.count(key)) return false;
    index_.emplace(key, entries_.size());
    entries_.emplace_back(key, engine::Ref<SquareCell>(cell));
    return true;
}

void CellMap::Clear() {
    entries_.clear();
    index_.clear();
}

}  // namespace game
