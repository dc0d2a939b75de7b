#pragma once
// PairBoard: the rules of one level of the number-pair board, without the engine. Numbered cells
// lie on stacked layers; a cell that nothing covers is pickable; two picked cells whose numbers
// are equal or add up to 10 clear; every cleared pair adds 2 s to a 60 s clock. The level is
// won when every cell is gone and lost when the clock runs out or fewer than two pickable cells
// are left. Its screen (game/screens/numbers/Board) draws it through INumberView and owns the
// timing: the slide-in, the 0.2 s before a wrong pair goes down, the clearing animation, the
// clock's 0.2 s steps and the 0.8 s after a shuffle.
//
// A level: Build, DealUntilPair, StartPlay once the layers are in; then Pick on taps, ClearPair
// once a matched pair has vanished, ClockTick every 0.2 s. The first win or loss ends the level;
// after it nothing on the board changes and no other outcome is reported.

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "game/puzzle/LevelLoader.h"
#include "game/puzzle/numbers/INumberView.h"
#include "game/puzzle/numbers/LayerLinks.h"

namespace game::numbers {

struct PairCell {
    int row = 0, column = 0;
    int number = 0;
    bool canClick = false;  // nothing covers it
    bool isUp = false;      // picked
};

enum class Outcome { None, Won, Lost };

enum class PickResult {
    Ignored,     // covered, picks held, or the level is over
    Picked,      // the first of a pair
    PutDown,     // a picked cell tapped again
    Matched,     // the second, and the pair clears: picks are held until ClearPair
    Mismatched,  // the second, not a pair: picks are held until the caller puts them down
};

// Why picks are held (any one holds them).
enum class PairHold : unsigned {
    Starting = 1u << 0,  // from Build until the layers are in
    Clearing = 1u << 1,  // a matched pair vanishing
    Mismatch = 1u << 2,  // a wrong pair about to go down
    Shuffle = 1u << 3,   // numbers flying to their new cells
};

struct ClearResult {
    bool cleared = false;             // the pair left the board
    Outcome outcome = Outcome::None;  // the outcome this clearing decided, if any
    bool pairLeft = false;            // a matching pair is still pickable
};

class PairBoard {
  public:
    static constexpr int kMaxRC = 9;
    static constexpr float kFullTime = 60.0f;
    static constexpr float kOneAddTime = 2.0f;
    static constexpr float kClockStep = 0.2f;
    // Dealing again until a pair is pickable stops here: the level is then lost.
    static constexpr int kMaxDeals = 50;
    // Stars at a win: one per share of the clock still left, as the tile game's clock bar.
    static constexpr std::array<float, 3> kStarShares = {0.0f, 0.4f, 0.7f};

    // Every random choice: a whole number in lo..hi, both included.
    using Draw = std::function<int(int lo, int hi)>;
    static Draw DrawFrom(std::mt19937_64& generator);

    PairBoard(std::vector<LayerLinks> layers, Draw draw);

    void SetView(INumberView* view) { view_ = view; }  // null: nothing is drawn

    // Equal numbers, or numbers that add up to 10.
    static bool CheckCondition(int a, int b) { return a == b || a + b == 10; }

    // Lays out a level: numbers drawn in pairs over the layouts' blocks, dropped onto empty
    // places two, four, ... levels down, cells made and their cover found. Picks stay held
    // (Starting). Returns why the level cannot be built (nothing is kept then), else "".
    std::string Build(int level, const LevelData& data,
                      const std::vector<const FloorData*>& layouts);
    // Deals the numbers anew until a matching pair is pickable, at most kMaxDeals times. When
    // that cannot be (fewer than two pickable cells) or does not happen, the level is lost and
    // `why` says so.
    bool DealUntilPair(std::string& why);
    // The layers are in: every cell shows lit or dark from now on, picks are allowed and the
    // clock starts full.
    void StartPlay();

    // A tap on a cell.
    PickResult Pick(CellId id);
    // Every picked cell down again (holds are left as they are).
    void PutDownPicks();
    void Hold(PairHold why) { holds_ |= static_cast<unsigned>(why); }
    void Release(PairHold why) { holds_ &= ~static_cast<unsigned>(why); }
    bool IsHeld() const { return holds_ != 0; }
    bool IsHeld(PairHold why) const { return (holds_ & static_cast<unsigned>(why)) != 0; }

    // The matched pair leaves the board (its cells, their numbers, their pickable entries), the
    // layers below it are uncovered, picks are allowed again, the clock gains 2 s (up to 60)
    // and the pair counts; then the win, a loss for fewer than two pickable cells, or whether a
    // pair is left. Nothing happens once the level is over or without a matched pair.
    ClearResult ClearPair();
    // One 0.2 s step of the running clock; Lost when it had run out.
    Outcome ClockTick();

    // The props: refused once the level is over and while picks are held.
    bool CanUseProp() const { return outcome_ == Outcome::None && !IsHeld(); }
    // The first matching pair among the pickable cells, in the order they became pickable.
    std::optional<std::pair<CellId, CellId>> FindPair() const;
    bool HasPickablePair() const { return FindPair().has_value(); }
    // Whether there is one number on the board for every cell (a shuffle deals them).
    bool CountsMatch() const;
    // The shuffle prop: picks down, the numbers dealt anew with a fly-in, picks held (Shuffle)
    // until ResetState. False, changing nothing, when it is refused or CountsMatch fails.
    bool Shuffle();
    // After a shuffle: picks allowed; whether a matching pair is pickable.
    bool ResetState();

    // --- state ---
    int Level() const { return level_; }
    int LevelTotalCells() const { return levelTotalCells_; }
    int RemoveCellCount() const { return removeCellCount_; }
    int MaxNum() const { return maxNum_; }
    float SamePercent() const { return samePercent_; }
    float Timer() const { return timer_; }
    float TimeShare() const { return timer_ / kFullTime; }  // what OnGameTimeChanged carries
    bool ClockRunning() const { return clockRunning_ && outcome_ == Outcome::None; }
    int BottomFloor() const { return bottomFloor_; }
    Outcome GetOutcome() const { return outcome_; }
    bool Ended() const { return outcome_ != Outcome::None; }
    int Stars() const;

    int LayerCount() const { return static_cast<int>(layers_.size()); }
    const LayerLinks& Layer(int layer) const { return layers_.at(static_cast<size_t>(layer)); }
    const std::map<int, PairCell>& Cells(int layer) const {
        return cells_.at(static_cast<size_t>(layer));
    }
    const PairCell* Cell(CellId id) const;
    int CellCount() const;
    const std::vector<int>& BoardNums() const { return boardNums_; }
    const std::vector<CellId>& CanSelectCells() const { return canSelectCells_; }
    const std::vector<CellId>& SelectedCells() const { return selectedCells_; }
    // The highest row and column index holding a cell in a layer (-1 when it has none).
    int MaxRow(int layer) const { return maxRow_.at(static_cast<size_t>(layer)); }
    int MaxColumn(int layer) const { return maxColumn_.at(static_cast<size_t>(layer)); }
    // The board's zoom: 1 + 0.05 x (9 - m), m the highest row or column index of any cell.
    float BoardScale() const;

  private:
    PairCell* Find(CellId id);
    bool IsCovered(int layer, int row, int column) const;
    bool HasCell(int layer, int row, int column) const;
    void Uncover(int layer);  // the cover test over one layer's cells
    void Remove(CellId id);
    bool Deal(bool flyIn);
    bool End(Outcome outcome);  // the first outcome only
    void Reset();

    std::vector<LayerLinks> layers_;
    Draw draw_;
    INumberView* view_ = nullptr;

    int level_ = 0;
    int levelTotalCells_ = 0;
    int removeCellCount_ = 0;
    int maxNum_ = 0;
    float samePercent_ = 0.0f;
    float timer_ = 0.0f;
    bool clockRunning_ = false;
    int bottomFloor_ = 999;
    std::vector<std::map<int, PairCell>> cells_;  // per layer, by place index
    std::vector<int> maxRow_, maxColumn_;
    std::vector<int> boardNums_;
    std::vector<CellId> canSelectCells_;
    std::vector<CellId> selectedCells_;
    unsigned holds_ = 0;
    bool coloursShown_ = false;
    Outcome outcome_ = Outcome::None;
};

}  // namespace game::numbers
