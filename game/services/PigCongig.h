#pragma once
// PigCongig: the piggy-bank settings, row 0 of "PigConfig" read by position. The same asset
// holds the prop prices ("ItemCost"); Parse checks and reads both.

#include <map>

#include "json/JToken.h"
#include "game/services/ItemType.h"
#include "game/services/TableFaults.h"

namespace game {

struct PigCongig {
    int Level1 = 0;             // least balance that can be withdrawn
    int Level2 = 0;             // capacity; filling stops there
    int CoinFromEliminate = 0;  // coins per successful filling draw
    int Ad1 = 0;                // videos for the single withdrawal
    int Ad2 = 0;                // videos for the double withdrawal
    int Ad3 = 0;                // read, not used
    int Ad4 = 0;                // read, not used

    // Checks the table; with no fault fills config and itemCost (kind -> price) and answers true.
    static bool Parse(const kitbase::json::JToken& table, PigCongig& config,
                      std::map<ItemType, int>& itemCost, TableFaults& faults);
};

}  // namespace game
