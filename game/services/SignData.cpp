/*
 * Checks the sign-in table and serves its rows through one shared CheckedTable, which is given
 * Parse as its checker. SignService takes the coins from these rows by position, so the order of
 * the rows decides which day pays what, not the "Day" value.
 */
#include "game/services/SignData.h"

#include <string>

#include "game/services/CheckedTable.h"
#include "game/services/TableRow.h"

namespace game {

namespace {
// Built at first use; Load and Reset must reach the same object.
CheckedTable<SignData>& Table() {
    static CheckedTable<SignData> table("SignData", &SignTable::Parse);
    return table;
}
}  // namespace

std::vector<SignData> SignTable::Parse(const kitbase::json::JToken& table, TableFaults& faults) {
    const size_t before = faults.Messages().size();
    if (!table.IsArray()) {
        faults.Add("the table is not a JSON array of {\"Day\", \"Coin\"}");
        return {};
    }
    // A wrong count does not end the check, so faulty rows are reported in the same pass.
    if (table.Count() != kDays) {
        faults.Add("has " + std::to_string(table.Count()) + " rows; the run has " +
                   std::to_string(kDays) + " days");
    }
    std::vector<SignData> out;
    for (int i = 0; i < table.Count(); ++i) {
        const kitbase::json::JToken row = table[i];
        if (!row.IsObject()) {
            // Faults count rows from 1: index 0 is reported as row 1.
            faults.Add("", i + 1, "is not an object");
            continue;
        }
        auto day = TableRow::WholeNumber(row["Day"]);
        auto coin = TableRow::WholeNumber(row["Coin"]);
        if (!day) faults.Add("", i + 1, "\"Day\" is not a whole number");
        if (!coin || *coin < 0) faults.Add("", i + 1, "\"Coin\" is not a whole number from 0");
        if (day && coin) out.push_back(SignData{*day, *coin});
    }
    // Rows with a negative coin were still collected above; one new fault discards them all.
    if (faults.Messages().size() != before) return {};
    return out;
}

const std::vector<SignData>& SignTable::Load() {
    return Table().Load();
}

void SignTable::Reset() {
    Table().Reset();
}

}  // namespace game
