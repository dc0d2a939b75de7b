#pragma once
// INumberView: how the number-pair board's rule state reaches the screen. PairBoard calls it as
// each change happens, and the board screen raises, tints, re-numbers and removes its cells.
// Without a view (tests, bots) nothing is drawn and the rules run the same.

#include <compare>

namespace game::numbers {

// A cell's place: its layer (0 at the bottom) and its place index there (row * size + column).
struct CellId {
    int layer = -1;
    int place = -1;
    auto operator<=>(const CellId&) const = default;
};

class INumberView {
  public:
    virtual ~INumberView() = default;
    virtual void ShowNumber(CellId cell, int number, bool flyIn) = 0;  // dealt anew
    virtual void ShowLit(CellId cell, bool lit) = 0;    // pickable (lit) or covered (dark)
    virtual void ShowPicked(CellId cell, bool up) = 0;  // picked, or put down again
    virtual void RemoveCell(CellId cell) = 0;           // cleared: off the board now
};

}  // namespace game::numbers
