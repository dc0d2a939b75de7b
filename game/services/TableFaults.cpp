/*
 * Builds the text of each fault as it is added, so that ThrowIfAny only has to join the stored
 * lines, in the order they came in.
 */
#include "game/services/TableFaults.h"

#include "engine/core/Log.h"

namespace game {

void TableFaults::Add(std::string_view part, int row, std::string_view message) {
    const std::string where = part.empty() ? "row " : std::string(part) + " row ";
    messages_.push_back(table_ + ": " + where + std::to_string(row) + ": " + std::string(message));
}

void TableFaults::Add(std::string_view message) {
    messages_.push_back(table_ + ": " + std::string(message));
}

void TableFaults::ThrowIfAny() const {
    if (messages_.empty()) return;
    std::string all;
    for (const std::string& m : messages_) {
        engine::Log::Error("[Tables] " + m);
        // The newline goes in front of every message but the first, so the text ends without one.
        if (!all.empty()) all += "\n";
        all += m;
    }
    throw TableError(all);
}

}  // namespace game
