#pragma once
// Faults found while a packaged table loads. Every table is checked once, whole, before any of
// it is used; each fault names the table, the part and the 1-based row, so a broken table is
// refused with a readable message instead of being read out of range.

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace game {

class TableError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

class TableFaults {
  public:
    explicit TableFaults(std::string table) : table_(std::move(table)) {}

    // "<table>: <part> row <row>: <message>" ("<table>: row <row>: ..." without a part);
    // row is 1-based.
    void Add(std::string_view part, int row, std::string_view message);
    // "<table>: <message>", for faults of the whole table.
    void Add(std::string_view message);

    bool Empty() const { return messages_.empty(); }
    const std::vector<std::string>& Messages() const { return messages_; }
    const std::string& Table() const { return table_; }
    // Logs every fault and throws a TableError holding them all; nothing when there is none.
    void ThrowIfAny() const;

  private:
    std::string table_;
    std::vector<std::string> messages_;
};

}  // namespace game
