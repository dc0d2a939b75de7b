#pragma once
// LuckyItem: a prize of the lucky-spin wheel, an item with its relative chance, and the
// packaged table "SpinData" of the wheel's six sectors in order:
// [{"ItemId": item kind, "Amount": n, "Weight": chance}, ...]. The table is checked whole when
// it loads: exactly six rows, each a known item kind (not None) with a whole amount from 1 and
// a whole weight; a weight below 0 counts as 0.

#include <vector>

#include "framework/util/IRandomItem.h"
#include "game/services/Item.h"
#include "game/services/TableFaults.h"
#include "json/JToken.h"

namespace game {

class LuckyItem : public Item, public kitbase::IRandomItem {
  public:
    LuckyItem(ItemType type, int amount, int weight)
        : Item(type, amount), weight_(weight > 0 ? weight : 0) {}
    int Weight() const override { return weight_; }

  private:
    int weight_;
};

class SpinTable {
  public:
    static constexpr int kSectors = 6;

    // The rows, read and checked once; throws TableError (at every call) when it is faulty.
    static const std::vector<LuckyItem>& Load();
    // The rows of a table, or empty with the faults added.
    static std::vector<LuckyItem> Parse(const kitbase::json::JToken& table, TableFaults& faults);
    static void Reset();  // forget the loaded table (tests)
};

}  // namespace game
