#pragma once
// MiscConfig: single named values of the packaged table "MiscConfig", a JSON array of
// {"Key", "Value"} rows. "AdToCoin" and "SpinCount" are required whole numbers; there are no
// built-in defaults, so a faulty table is a configuration error.

#include "json/JToken.h"
#include "game/services/TableFaults.h"

namespace game {

class MiscConfig {
  public:
    static inline int AdToCoin = 0;   // coins for a rewarded video
    static inline int SpinCount = 0;  // lucky spins per day

    // The one-time set-up: reads and checks the table. Throws TableError when it is faulty,
    // at every call (the table is read once).
    static void Load();
    // Checks a table and, when it has no fault, takes its values.
    static bool Apply(const kitbase::json::JToken& table, TableFaults& faults);
    static void Reset();  // forget the set-up (tests)
};

}  // namespace game
