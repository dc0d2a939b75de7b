/*
 * Reads the wheel's prizes and accepts them all or not at all. Load goes through one shared
 * CheckedTable, which uses Parse to turn the JSON into items; Parse notes each fault it meets and
 * carries on, so one pass reports as many as possible.
 */
#include "game/services/LuckyItem.h"

#include <string>

#include "game/services/CheckedTable.h"
#include "game/services/TableRow.h"

namespace game {

namespace {
CheckedTable<LuckyItem>& Table() {
    static CheckedTable<LuckyItem> table("SpinData", &SpinTable::Parse);
    return table;
}
}  // namespace

std::vector<LuckyItem> SpinTable::Parse(const kitbase::json::JToken& table, TableFaults& faults) {
    // The caller's list may already hold messages, so only growth from here on counts as a fault
    // of this table.
    const size_t before = faults.Messages().size();
    if (!table.IsArray()) {
        faults.Add("the table is not a JSON array of {\"ItemId\", \"Amount\", \"Weight\"}");
        return {};
    }
    // A wrong row count does not end the check; the rows present are still examined.
    if (table.Count() != kSectors) {
        faults.Add("has " + std::to_string(table.Count()) + " rows; the wheel has " +
                   std::to_string(kSectors) + " sectors");
    }
    std::vector<LuckyItem> out;
    for (int i = 0; i < table.Count(); ++i) {
        const kitbase::json::JToken row = table[i];
        if (!row.IsObject()) {
            faults.Add("", i + 1, "is not an object");
            continue;
        }
        auto id = TableRow::WholeNumber(row["ItemId"]);
        auto type = id ? ItemTypeFromId(*id) : std::nullopt;
        auto amount = TableRow::WholeNumber(row["Amount"]);
        auto weight = TableRow::WholeNumber(row["Weight"]);
        // None needs its own test, because ItemTypeFromId accepts 0 as a kind.
        if (!type || *type == ItemType::None) faults.Add("", i + 1, "\"ItemId\" is no item kind");
        if (!amount || *amount < 1)
            faults.Add("", i + 1, "\"Amount\" is not a whole number from 1");
        if (!weight) faults.Add("", i + 1, "\"Weight\" is not a whole number");
        // Faults above are only noted, so the values may still be empty here and must be tested
        // before use.
        if (type && *type != ItemType::None && amount && *amount >= 1 && weight) {
            out.emplace_back(*type, *amount, *weight);
        }
    }
    if (faults.Messages().size() != before) return {};
    return out;
}

const std::vector<LuckyItem>& SpinTable::Load() {
    return Table().Load();
}

void SpinTable::Reset() {
    Table().Reset();
}

}  // namespace game
