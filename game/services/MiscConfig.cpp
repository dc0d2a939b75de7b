/*
 * Loads two whole numbers from a table of key and value rows and remembers how that went. The
 * first Load reads the table and hands it to Apply; later calls do not read again, but repeat the
 * stored error if there was one. Reset makes the next Load start over.
 */
#include "game/services/MiscConfig.h"

#include <map>
#include <optional>
#include <string>

#include "json/JsonException.h"
#include "framework/util/Utils.h"
#include "game/services/TableRow.h"

namespace game {

namespace {
bool setUpDone = false;
std::string setUpError;
}  // namespace

void MiscConfig::Load() {
    if (!setUpDone) {
        // Set before the attempt, so a failed read is not tried again at each call.
        setUpDone = true;
        TableFaults faults("MiscConfig");
        try {
            Apply(ui::Utils::GetPatchedJson("MiscConfig"), faults);
        } catch (const kitbase::json::JsonException& e) {
            faults.Add(e.what());
        }
        // Thrown and caught on the spot to get the collected faults as one text, which can then be
        // raised at every call.
        try {
            faults.ThrowIfAny();
        } catch (const TableError& e) {
            setUpError = e.what();
        }
    }
    if (!setUpError.empty()) throw TableError(setUpError);
}

bool MiscConfig::Apply(const kitbase::json::JToken& table, TableFaults& faults) {
    const size_t before = faults.Messages().size();
    if (!table.IsArray()) {
        faults.Add("the table is not a JSON array of {\"Key\", \"Value\"}");
        return false;
    }
    // The row number is kept so that a bad value can be reported with its place.
    std::map<std::string, std::pair<int, kitbase::json::JToken>> rows;  // key -> (row, value)
    const int n = table.Count();
    for (int i = 0; i < n; ++i) {
        kitbase::json::JToken row = table[i];
        auto key = row.IsObject() ? row["Key"].GetString() : std::nullopt;
        if (!key) {
            faults.Add("", i + 1, "has no text \"Key\"");
            continue;
        }
        // emplace does not overwrite, so the first row stays and the repeat becomes a fault.
        if (!rows.emplace(*key, std::make_pair(i + 1, row["Value"])).second)
            faults.Add("", i + 1, "key \"" + *key + "\" occurs twice");
    }
    auto whole = [&](const char* key) -> std::optional<int> {
        auto it = rows.find(key);
        if (it == rows.end()) {
            faults.Add(std::string("the row \"") + key + "\" is missing");
            return std::nullopt;
        }
        auto v = TableRow::WholeNumber(it->second.second);
        if (!v) faults.Add("", it->second.first, std::string(key) + " is not a whole number");
        return v;
    };
    // Both keys are looked up before the check, so two bad rows are reported together.
    auto adToCoin = whole("AdToCoin");
    auto spinCount = whole("SpinCount");
    if (faults.Messages().size() != before) return false;
    // Without new faults both values are present. They are set together, so a faulty table leaves
    // the previous numbers alone.
    AdToCoin = *adToCoin;
    SpinCount = *spinCount;
    return true;
}

void MiscConfig::Reset() {
    setUpDone = false;
    setUpError.clear();
    AdToCoin = 0;
    SpinCount = 0;
}

}  // namespace game
