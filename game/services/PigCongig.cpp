/*
 * Turns the "PigConfig" and "ItemCost" tables of one asset into the piggy-bank settings and the
 * prop prices. Both tables are read into local copies first, and faults of either one are gathered
 * in the same list. The caller's config and itemCost are assigned only when this call added no
 * fault, so they are never left half filled.
 */
#include "game/services/PigCongig.h"

#include <string>

#include "game/services/TableRow.h"

namespace game {

bool PigCongig::Parse(const kitbase::json::JToken& table, PigCongig& config,
                      std::map<ItemType, int>& itemCost, TableFaults& faults) {
    const size_t before = faults.Messages().size();
    PigCongig read;
    auto rows = TableRows::Of(table, "PigConfig", faults);
    if (rows.empty()) {
        faults.Add("\"PigConfig\" has no row 1");
    } else {
        const TableRow& row = rows.front();
        int* fields[] = {&read.Level1, &read.Level2, &read.CoinFromEliminate, &read.Ad1, &read.Ad2,
                         &read.Ad3,    &read.Ad4};
        const char* names[] = {"Level1", "Level2", "CoinFromEliminate", "Ad1", "Ad2", "Ad3", "Ad4"};
        for (int i = 0; i < 7; ++i) {
            if (auto v = row.Int(i, names[i])) *fields[i] = *v;
        }
        // A cell that gave no value leaves its field at 0, so a missing Level2 is caught here too.
        if (read.Level2 <= 0) row.Fault("Level2 (the capacity) must be above 0");
        if (read.Level1 < 0 || read.Level1 > read.Level2)
            row.Fault("Level1 must lie within 0..Level2");
        if (read.CoinFromEliminate < 0) row.Fault("CoinFromEliminate must not be negative");
        if (read.Ad1 < 0 || read.Ad2 < 0) row.Fault("the video counts must not be negative");
    }
    std::map<ItemType, int> costs;
    for (const TableRow& row : TableRows::Of(table, "ItemCost", faults)) {
        auto kind = row.Int(0, "item kind");
        auto cost = row.Int(1, "cost");
        if (!kind || !cost) continue;
        auto type = ItemTypeFromId(*kind);
        if (!type) {
            row.Fault("item kind " + std::to_string(*kind) + " is no item kind");
            continue;
        }
        if (*cost < 0) row.Fault("the cost must not be negative");
        // emplace keeps the first price of a repeated kind; the added fault then refuses both
        // tables.
        if (!costs.emplace(*type, *cost).second)
            row.Fault("item kind " + std::to_string(*kind) + " occurs twice");
    }
    // The list may already hold faults from the caller, so growth is what counts, not emptiness.
    if (faults.Messages().size() != before) return false;
    config = read;
    itemCost = std::move(costs);
    return true;
}

}  // namespace game
