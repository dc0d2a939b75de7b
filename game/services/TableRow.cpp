/*
 * Turns one section of a parsed table into row readers and reads their cells as checked ints or
 * texts. The rows all report into the TableFaults passed to TableRows::Of and keep a pointer to
 * it, so it must outlive them. Bad data does not stop the reading: the faults gather there, and
 * the caller has to look at them before relying on the rows.
 */
#include "game/services/TableRow.h"

#include <cmath>
#include <limits>

#include "json/JObject.h"

namespace game {

using kitbase::json::JToken;

int TableRow::Count() const {
    return cells_.IsArray() ? cells_.Count() : 0;
}

std::optional<int> TableRow::WholeNumber(const JToken& token) {
    if (!token.IsNumber()) return std::nullopt;
    auto d = token.GetDouble();
    if (!d || !std::isfinite(*d) || std::floor(*d) != *d) return std::nullopt;
    // The integral test comes first, so 3.0 passes and 3.5 does not. A double holds every int
    // exactly, so 2147483647 is accepted here and 2147483648 refused.
    if (*d < std::numeric_limits<int>::min() || *d > std::numeric_limits<int>::max())
        return std::nullopt;
    if (auto l = token.GetLong()) return static_cast<int>(*l);
    return static_cast<int>(*d);
}

std::optional<int> TableRow::Int(int index, std::string_view field) const {
    // Count() is 0 when the cells are no array, so every position then counts as missing.
    if (index >= Count()) {
        Fault("[" + std::to_string(index) + "] " + std::string(field) + " is missing");
        return std::nullopt;
    }
    auto v = WholeNumber(cells_[index]);
    if (!v)
        Fault("[" + std::to_string(index) + "] " + std::string(field) + " is not a whole number");
    return v;
}

std::optional<std::string> TableRow::Text(int index, std::string_view field) const {
    if (index >= Count()) {
        Fault("[" + std::to_string(index) + "] " + std::string(field) + " is missing");
        return std::nullopt;
    }
    auto v = cells_[index].GetString();
    if (!v) Fault("[" + std::to_string(index) + "] " + std::string(field) + " is not a text");
    return v;
}

void TableRow::Fault(std::string_view message) const {
    faults_->Add(part_, row_, message);
}

std::vector<TableRow> TableRows::Of(const JToken& root, std::string_view part,
                                    TableFaults& faults) {
    std::vector<TableRow> rows;
    if (!root.IsObject()) {
        faults.Add("the table is not a JSON object");
        return rows;
    }
    JToken section = root[part];
    // A part that is no object leaves an empty token here, so the array test below reports both
    // cases with one fault.
    JToken values = section.IsObject() ? section["Values"] : JToken();
    if (!values.IsArray()) {
        faults.Add("\"" + std::string(part) + "\".\"Values\" is missing or not an array");
        return rows;
    }
    const int n = values.Count();
    for (int i = 0; i < n; ++i) {
        JToken cells = values[i];
        if (!cells.IsArray()) {
            // The number is the position in the file, and skipped rows still count: of [1], 7, [2]
            // the rows kept are 1 and 3.
            faults.Add(part, i + 1, "the row is not an array");
            continue;
        }
        rows.emplace_back(cells, std::string(part), i + 1, faults);
    }
    return rows;
}

}  // namespace game
