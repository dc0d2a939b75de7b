#pragma once
// SignData: the packaged table "SignData", one row per day of the seven-day sign-in run:
// [{"Day": shown day number, "Coin": coins of that day}, ...]. It is checked whole when it
// loads: exactly seven rows of whole numbers, coins not negative.

#include <vector>

#include "game/services/TableFaults.h"
#include "json/JToken.h"

namespace game {

struct SignData {
    int Day = 0;
    int Coin = 0;
};

class SignTable {
  public:
    static constexpr int kDays = 7;

    // The rows, read and checked once; throws TableError (at every call) when it is faulty.
    static const std::vector<SignData>& Load();
    // The rows of a table, or empty with the faults added.
    static std::vector<SignData> Parse(const kitbase::json::JToken& table, TableFaults& faults);
    static void Reset();  // forget the loaded table (tests)
};

}  // namespace game
