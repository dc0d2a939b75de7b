#pragma once
// Reading packaged tables without ever reading out of range: TableRows lists the rows of
// root[part]["Values"]; TableRow reads one row's cells by position, and every missing or
// wrong-kind cell is added to the table's faults (the read then answers nullopt).

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "json/JArray.h"
#include "json/JToken.h"
#include "game/services/TableFaults.h"

namespace game {

class TableRow {
  public:
    TableRow(kitbase::json::JToken cells, std::string part, int row, TableFaults& faults)
        : cells_(std::move(cells)), part_(std::move(part)), row_(row), faults_(&faults) {}

    int Row() const { return row_; }  // 1-based
    int Count() const;                // 0 when the row is no array
    // A whole number (an integral JSON number inside the int range) at the position.
    std::optional<int> Int(int index, std::string_view field) const;
    std::optional<std::string> Text(int index, std::string_view field) const;
    void Fault(std::string_view message) const;  // a fault of this row

    // A whole-number JSON value, or nullopt (text, fractions, out of range, other kinds).
    static std::optional<int> WholeNumber(const kitbase::json::JToken& token);

  private:
    kitbase::json::JToken cells_;
    std::string part_;
    int row_;
    TableFaults* faults_;
};

class TableRows {
  public:
    // Every row of root[part]["Values"], numbered from 1; a missing part or a row that is no
    // array is a fault (such rows are left out).
    static std::vector<TableRow> Of(const kitbase::json::JToken& root, std::string_view part,
                                    TableFaults& faults);
};

}  // namespace game
