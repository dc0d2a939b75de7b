#include "game/services/SignData.h"

#include <string>

#include "framework/util/Utils.h"
#include "game/services/TableRow.h"
#include "json/JsonException.h"

namespace game {

namespace {
bool loaded = false;
std::vector<SignData> rows;
std::string loadError;
}  // namespace

std::vector<SignData> SignTable::Parse(const kitbase::json::JToken& table, TableFaults& faults) {
    const size_t before = faults.Messages().size();
    if (!table.IsArray()) {
        faults.Add("the table is not a JSON array of {\"Day\", \"Coin\"}");
        return {};
    }
    if (table.Count() != kDays) {
        faults.Add("has " + std::to_string(table.Count()) + " rows; the run has " +
                   std::to_string(kDays) + " days");
    }
    std::vector<SignData> out;
    for (int i = 0; i < table.Count(); ++i) {
        const kitbase::json::JToken row = table[i];
        if (!row.IsObject()) {
            faults.Add("", i + 1, "is not an object");
            continue;
        }
        auto day = TableRow::WholeNumber(row["Day"]);
        auto coin = TableRow::WholeNumber(row["Coin"]);
        if (!day) faults.Add("", i + 1, "\"Day\" is not a whole number");
        if (!coin || *coin < 0) faults.Add("", i + 1, "\"Coin\" is not a whole number from 0");
        if (day && coin) out.push_back(SignData{*day, *coin});
    }
    if (faults.Messages().size() != before) return {};
    return out;
}

const std::vector<SignData>& SignTable::Load() {
    if (!loaded) {
        loaded = true;
        TableFaults faults("SignData");
        try {
            rows = Parse(ui::Utils::GetPatchedJson("SignData"), faults);
        } catch (const kitbase::json::JsonException& e) {
            faults.Add(e.what());
        }
        try {
            faults.ThrowIfAny();
        } catch (const TableError& e) {
            rows.clear();
            loadError = e.what();
        }
    }
    if (!loadError.empty()) throw TableError(loadError);
    return rows;
}

void SignTable::Reset() {
    loaded = false;
    rows.clear();
    loadError.clear();
}

}  // namespace game
