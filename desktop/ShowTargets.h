#pragma once
// ShowTargets: the dialogs and pages --show opens, each the way its own button opens it: the
// home screen's over the home screen, the board's over a board on the player's level. One
// table, so --help, the flag check and the tests list the same names.

#include <string>
#include <string_view>
#include <vector>

namespace desktop {

struct ShowTarget {
    const char* name;  // the template's name: "PauseDialog"
    bool onBoard;      // opened over a board on the player's level
    void (*open)();    // what its button calls
};

const std::vector<ShowTarget>& ShowTargets();
const ShowTarget* FindShowTarget(std::string_view name);
// The names, comma-separated, in table order.
std::string ShowTargetNames();

// Opens target over the home screen (which must be up); a board target first opens the board
// on the player's level, as Play does. False when the board could not start (logged).
bool OpenShowTarget(const ShowTarget& target);

}  // namespace desktop
