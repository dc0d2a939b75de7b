#pragma once
// A packaged table read and checked once, whole, on first use: its rows, or at every call the
// TableError that refused it, so a faulty table is never read in part.

#include <string>
#include <utility>
#include <vector>

#include "framework/util/Utils.h"
#include "game/services/TableFaults.h"
#include "json/JsonException.h"

namespace game {

template <class Row>
class CheckedTable {
  public:
    using Parser = std::vector<Row> (*)(const kitbase::json::JToken& table, TableFaults& faults);

    CheckedTable(std::string name, Parser parse) : name_(std::move(name)), parse_(parse) {}

    const std::vector<Row>& Load() {
        if (!loaded_) {
            loaded_ = true;
            TableFaults faults(name_);
            try {
                rows_ = parse_(ui::Utils::GetPatchedJson(name_), faults);
            } catch (const kitbase::json::JsonException& e) {
                faults.Add(e.what());
            }
            try {
                faults.ThrowIfAny();
            } catch (const TableError& e) {
                rows_.clear();
                error_ = e.what();
            }
        }
        if (!error_.empty()) throw TableError(error_);
        return rows_;
    }

    void Reset() {
        loaded_ = false;
        rows_.clear();
        error_.clear();
    }

  private:
    std::string name_;
    Parser parse_;
    bool loaded_ = false;
    std::vector<Row> rows_;
    std::string error_;
};

}  // namespace game
