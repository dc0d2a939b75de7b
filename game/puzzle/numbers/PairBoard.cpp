/*
 * Runs a level on three records that have to agree: the cells of each layer, the numbers still on
 * the board, and the list of pickable cells. Build fills them, Deal only spreads the numbers over
 * the cells again, and Remove takes a cell out of all three before it tests the layers below for
 * newly free cells. Picks pass through hold bits, so a second pick blocks further ones until the
 * pair is cleared or the caller releases the hold. Wins and losses go through End, which keeps the
 * first outcome.
 */
#include "game/puzzle/numbers/PairBoard.h"

#include <algorithm>

namespace game::numbers {

// The returned function holds a reference to the generator, which must therefore outlive each
// board that draws with it.
PairBoard::Draw PairBoard::DrawFrom(std::mt19937_64& generator) {
    return [&generator](int lo, int hi) {
        return std::uniform_int_distribution<int>(lo, hi)(generator);
    };
}

PairBoard::PairBoard(std::vector<LayerLinks> layers, Draw draw)
    : layers_(std::move(layers)), draw_(std::move(draw)) {
    Reset();
}

// Clears the state of the level but keeps the layers, the draw function and the view. The
// per-layer lists get one entry for each layer, so the accessors work on a board that was never
// built.
void PairBoard::Reset() {
    const size_t count = layers_.size();
    level_ = levelTotalCells_ = removeCellCount_ = maxNum_ = 0;
    samePercent_ = timer_ = 0.0f;
    clockRunning_ = false;
    bottomFloor_ = 999;
    cells_.assign(count, {});
    maxRow_.assign(count, -1);
    maxColumn_.assign(count, -1);
    boardNums_.clear();
    canSelectCells_.clear();
    selectedCells_.clear();
    holds_ = 0;
    coloursShown_ = false;
    outcome_ = Outcome::None;
}

std::string PairBoard::Build(int level, const LevelData& data,
                             const std::vector<const FloorData*>& layouts) {
    // Resetting before the checks means that a refused level leaves an empty board, not the
    // previous one.
    Reset();
    if (std::string why = LayerLinks::Check(layers_); !why.empty()) return "the board: " + why;
    if (std::string why = LevelLoader::Refusal(data, layouts); !why.empty()) return why;
    const int count = LayerCount();
    for (size_t i = 0; i < layouts.size(); ++i) {
        const FloorData& layout = *layouts[i];
        const std::string key = std::to_string(data.LevelFloors[i]);
        const int layer = layout.Floor - 1;
        if (layer >= count)
            return "layout " + key + " lies on layer " + std::to_string(layout.Floor) +
                   " and the board has " + std::to_string(count);
        const int size = layers_[static_cast<size_t>(layer)].size;
        for (auto [x, y] : layout.Blocks) {
            if (x > size || y > size)
                return "layout " + key + " places (" + std::to_string(x) + "," + std::to_string(y) +
                       ") outside the board's layer " + std::to_string(layout.Floor);
        }
    }

    std::vector<std::vector<int>> grid(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        const int size = layers_[static_cast<size_t>(i)].size;
        grid[static_cast<size_t>(i)].assign(static_cast<size_t>(size * size), -1);
    }
    // Consecutive blocks, also across layers, carry a matching pair: the second gets the number
    // owed by the first.
    int nextNum = -1;
    // Starts above any real layer index, so that the first layout's layer replaces it in the
    // minimum.
    int bottom = 999;
    std::vector<int> numbers;
    for (const FloorData* layout : layouts) {
        const int layer = layout->Floor - 1;
        bottom = std::min(bottom, layer);
        const int size = layers_[static_cast<size_t>(layer)].size;
        for (auto [x, y] : layout->Blocks) {
            int n = nextNum;
            if (nextNum < 1) {
                n = draw_(1, data.MaxNum);
                // If n is 3, a roll within SamePercent owes the next block another 3, and a higher
                // roll owes it 7. That block takes the owed number and sets nextNum back to -1, so
                // the block after it draws afresh.
                nextNum = draw_(1, 100) <= data.SamePercent ? n : 10 - n;
            } else {
                nextNum = -1;
            }
            // Blocks count from 1, with x as the row and y as the column: (2,3) on a layer of size
            // 9 becomes place 1 * 9 + 2 = 11.
            grid[static_cast<size_t>(layer)][static_cast<size_t>((x - 1) * size + (y - 1))] = n;
            numbers.push_back(n);
        }
    }
    // Layers two, four, ... apart lie on whole places: a number falls onto an empty place
    // below it. Neighbouring layers are half a place apart and never exchange numbers.
    for (int low = bottom; low <= count - 3; ++low) {
        const LayerLinks& l = layers_[static_cast<size_t>(low)];
        for (int up : l.evenAbove) {
            const int upSize = layers_[static_cast<size_t>(up)].size;
            const int offset = (l.size - upSize) / 2;
            auto& from = grid[static_cast<size_t>(up)];
            auto& to = grid[static_cast<size_t>(low)];
            for (int place = 0; place < upSize * upSize; ++place) {
                if (from[static_cast<size_t>(place)] < 1) continue;
                // From size 7 to size 9 the offset is 1: place 8 is row 1, column 1 above, and
                // lands on row 2, column 2, which is place 20.
                const int target = (place / upSize + offset) * l.size + place % upSize + offset;
                if (to[static_cast<size_t>(target)] != -1) continue;
                to[static_cast<size_t>(target)] = from[static_cast<size_t>(place)];
                from[static_cast<size_t>(place)] = -1;
            }
        }
    }

    for (int layer = count - 1; layer >= 0; --layer) {
        const int size = layers_[static_cast<size_t>(layer)].size;
        auto& cells = cells_[static_cast<size_t>(layer)];
        const auto& places = grid[static_cast<size_t>(layer)];
        for (int place = 0; place < size * size; ++place) {
            if (places[static_cast<size_t>(place)] < 1) continue;
            PairCell cell;
            cell.row = place / size;
            cell.column = place % size;
            cell.number = places[static_cast<size_t>(place)];
            cells.emplace(place, cell);
            // These maxima are taken once here and not lowered when cells are cleared, so
            // BoardScale stays the same through the level.
            maxRow_[static_cast<size_t>(layer)] =
                std::max(maxRow_[static_cast<size_t>(layer)], cell.row);
            maxColumn_[static_cast<size_t>(layer)] =
                std::max(maxColumn_[static_cast<size_t>(layer)], cell.column);
        }
    }
    level_ = level;
    levelTotalCells_ = data.CellCount;
    maxNum_ = data.MaxNum;
    samePercent_ = static_cast<float>(data.SamePercent);
    bottomFloor_ = bottom;
    boardNums_ = std::move(numbers);
    // The cover test reads the layers above, so it has to wait until the cells of every layer
    // exist. Going from the bottom up also puts lower layers first in the pickable list, the order
    // in which FindPair searches.
    for (int layer = 0; layer < count; ++layer) Uncover(layer);
    Hold(PairHold::Starting);
    return {};
}

bool PairBoard::DealUntilPair(std::string& why) {
    if (Ended()) {
        why = "the level is over";
        return false;
    }
    // Dealing changes numbers but not cover, so no number of deals could add a pickable cell.
    if (canSelectCells_.size() < 2) {
        why = "only " + std::to_string(canSelectCells_.size()) +
              " cell(s) can be picked at the start, so no pair ever can";
        End(Outcome::Lost);
        return false;
    }
    for (int deal = 0; deal < kMaxDeals; ++deal) {
        // The first deal already replaces the numbers that Build laid out; what stays from them is
        // the set of numbers, not their places.
        if (!Deal(false)) {
            why = "board data isWrong";
            End(Outcome::Lost);
            return false;
        }
        if (HasPickablePair()) return true;
    }
    why = "no pair could be picked after " + std::to_string(kMaxDeals) + " deals";
    End(Outcome::Lost);
    return false;
}

void PairBoard::StartPlay() {
    // Set before the test for an ended level, so a level that DealUntilPair lost still shows its
    // lit and dark cells, though its clock does not start.
    coloursShown_ = true;
    if (view_) {
        for (int layer = 0; layer < LayerCount(); ++layer) {
            for (const auto& [place, cell] : cells_[static_cast<size_t>(layer)])
                view_->ShowLit({layer, place}, cell.canClick);
        }
    }
    if (Ended()) return;
    Release(PairHold::Starting);
    timer_ = kFullTime;
    clockRunning_ = true;
}

// Two picks always leave a hold behind, so a third cell can't be picked. After a mismatch the
// caller must both call PutDownPicks and release the Mismatch hold, since neither does the other's
// work.
PickResult PairBoard::Pick(CellId id) {
    if (Ended() || IsHeld()) return PickResult::Ignored;
    PairCell* cell = Find(id);
    if (!cell || !cell->canClick) return PickResult::Ignored;
    if (cell->isUp) {
        cell->isUp = false;
        std::erase(selectedCells_, id);
        if (view_) view_->ShowPicked(id, false);
        return PickResult::PutDown;
    }
    cell->isUp = true;
    selectedCells_.push_back(id);
    if (view_) view_->ShowPicked(id, true);
    if (selectedCells_.size() < 2) return PickResult::Picked;
    const PairCell* first = Cell(selectedCells_[0]);
    if (first && CheckCondition(first->number, cell->number)) {
        Hold(PairHold::Clearing);
        return PickResult::Matched;
    }
    Hold(PairHold::Mismatch);
    return PickResult::Mismatched;
}

void PairBoard::PutDownPicks() {
    // The list is emptied before the view is called, so a view that asks for the selection finds
    // no picks left.
    const std::vector<CellId> picked = std::move(selectedCells_);
    selectedCells_.clear();
    for (CellId id : picked) {
        PairCell* cell = Find(id);
        if (!cell) continue;
        cell->isUp = false;
        if (view_) view_->ShowPicked(id, false);
    }
}

ClearResult PairBoard::ClearPair() {
    ClearResult result;
    if (Ended() || selectedCells_.size() != 2 || !IsHeld(PairHold::Clearing)) return result;
    // A copy is needed because Remove erases from selectedCells_ while this loop runs.
    const std::vector<CellId> pair = selectedCells_;
    for (CellId id : pair) Remove(id);
    selectedCells_.clear();
    Release(PairHold::Clearing);
    // The gain comes before the win is decided, so it counts towards the stars: 40.5 s becomes
    // 42.5 s, a share of about 0.71, which earns three stars instead of two.
    timer_ = std::min(kFullTime, timer_ + kOneAddTime);
    removeCellCount_ += 2;
    result.cleared = true;
    // Tested before the loss, because the final pair leaves no pickable cells and would otherwise
    // count as lost.
    if (removeCellCount_ == levelTotalCells_) {
        End(Outcome::Won);
        result.outcome = Outcome::Won;
        return result;
    }
    if (canSelectCells_.size() < 2) {
        End(Outcome::Lost);
        result.outcome = Outcome::Lost;
        return result;
    }
    result.pairLeft = HasPickablePair();
    return result;
}

// Holds do not stop the clock. The step that reaches 0 still answers None and the next one loses,
// so a pair cleared in between saves the level.
Outcome PairBoard::ClockTick() {
    if (!ClockRunning()) return Outcome::None;
    if (timer_ <= 0.0f) {
        End(Outcome::Lost);
        return Outcome::Lost;
    }
    timer_ = std::max(0.0f, timer_ - kClockStep);
    return Outcome::None;
}

std::optional<std::pair<CellId, CellId>> PairBoard::FindPair() const {
    for (size_t i = 0; i < canSelectCells_.size(); ++i) {
        const PairCell* a = Cell(canSelectCells_[i]);
        if (!a) continue;
        // Starting after i keeps a cell from pairing with itself, which equal numbers would
        // otherwise allow.
        for (size_t j = i + 1; j < canSelectCells_.size(); ++j) {
            const PairCell* b = Cell(canSelectCells_[j]);
            if (b && CheckCondition(a->number, b->number))
                return std::make_pair(canSelectCells_[i], canSelectCells_[j]);
        }
    }
    return std::nullopt;
}

bool PairBoard::CountsMatch() const {
    return static_cast<int>(boardNums_.size()) == CellCount();
}

bool PairBoard::Shuffle() {
    // CountsMatch is tested before anything changes, so the Deal below cannot fail and its result
    // needs no check. Without holds at most one cell is up here.
    if (!CanUseProp() || !CountsMatch()) return false;
    PutDownPicks();
    Deal(true);
    Hold(PairHold::Shuffle);
    return true;
}

// Releases only the Shuffle hold. A false answer means the new deal left no pair; the level is not
// ended here.
bool PairBoard::ResetState() {
    Release(PairHold::Shuffle);
    return HasPickablePair();
}

// Reaching a share exactly counts. The first share is 0, so even an empty clock gives one star;
// half a clock gives two.
int PairBoard::Stars() const {
    const float share = TimeShare();
    return static_cast<int>(std::count_if(kStarShares.begin(), kStarShares.end(),
                                          [share](float s) { return share >= s; }));
}

const PairCell* PairBoard::Cell(CellId id) const {
    if (id.layer < 0 || id.layer >= LayerCount()) return nullptr;
    const auto& cells = cells_[static_cast<size_t>(id.layer)];
    auto it = cells.find(id.place);
    return it == cells.end() ? nullptr : &it->second;
}

PairCell* PairBoard::Find(CellId id) {
    return const_cast<PairCell*>(static_cast<const PairBoard*>(this)->Cell(id));
}

int PairBoard::CellCount() const {
    int n = 0;
    for (const auto& cells : cells_) n += static_cast<int>(cells.size());
    return n;
}

// Indices start at 0, so a cell in the last row of a layer of size 9 gives m = 8 and a scale of
// 1.05, while m = 4 gives 1.25. A board without cells keeps 1.
float PairBoard::BoardScale() const {
    int m = -1;
    for (int layer = 0; layer < LayerCount(); ++layer)
        m = std::max({m, MaxRow(layer), MaxColumn(layer)});
    return m < 0 ? 1.0f : 1.0f + 0.05f * static_cast<float>(kMaxRC - m);
}

bool PairBoard::HasCell(int layer, int row, int column) const {
    const int size = layers_[static_cast<size_t>(layer)].size;
    // Without this test a column of -1 would wrap to the row before: on size 8, row 1 and column
    // -1 give place 7, the end of row 0.
    if (row < 0 || column < 0 || row >= size || column >= size) return false;
    return cells_[static_cast<size_t>(layer)].count(row * size + column) != 0;
}

bool PairBoard::IsCovered(int layer, int row, int column) const {
    const LayerLinks& l = layers_[static_cast<size_t>(layer)];
    // A cell directly above stands on four places: its own and the ones right and down of it.
    static constexpr std::pair<int, int> kUnder[] = {{-1, -1}, {-1, 0}, {0, -1}, {0, 0}};
    if (l.above >= 0) {
        for (auto [dr, dc] : kUnder)
            if (HasCell(l.above, row + dr, column + dc)) return true;
    }
    for (int up : l.evenAbove) {
        // The same offset as in Build's drop: between sizes 9 and 7 it is 1, so the cell at (2,2)
        // is covered by the one at (1,1).
        const int a = (l.size - layers_[static_cast<size_t>(up)].size) / 2;
        if (HasCell(up, row - a, column - a)) return true;
    }
    return false;
}

void PairBoard::Uncover(int layer) {
    for (auto& [place, cell] : cells_[static_cast<size_t>(layer)]) {
        // A free cell is skipped, so it enters the pickable list only once however often its layer
        // is tested. Within a level canClick never turns false again.
        if (cell.canClick || IsCovered(layer, cell.row, cell.column)) continue;
        cell.canClick = true;
        canSelectCells_.push_back({layer, place});
        if (coloursShown_ && view_) view_->ShowLit({layer, place}, true);
    }
}

void PairBoard::Remove(CellId id) {
    const PairCell* cell = Cell(id);
    if (!cell) return;
    // Copied first, because erasing the cell leaves the pointer dangling.
    const int number = cell->number;
    cells_[static_cast<size_t>(id.layer)].erase(id.place);
    std::erase(canSelectCells_, id);
    std::erase(selectedCells_, id);
    // Erases a single occurrence, so other cells with the same number keep theirs and the count
    // still matches the cells.
    if (auto it = std::find(boardNums_.begin(), boardNums_.end(), number); it != boardNums_.end())
        boardNums_.erase(it);
    if (view_) view_->RemoveCell(id);
    const LayerLinks& l = layers_[static_cast<size_t>(id.layer)];
    // Runs after the erase, or the cover test would still find this cell. Only the layers linked
    // below can have been covered by it.
    if (l.below >= 0) Uncover(l.below);
    for (int down : l.evenBelow) Uncover(down);
}

bool PairBoard::Deal(bool flyIn) {
    std::vector<int> numbers = boardNums_;
    if (static_cast<int>(numbers.size()) != CellCount()) return false;
    for (int layer = 0; layer < LayerCount(); ++layer) {
        for (auto& [place, cell] : cells_[static_cast<size_t>(layer)]) {
            const int drawn = draw_(0, static_cast<int>(numbers.size()) - 1);
            // Keeps an out-of-range draw inside the list. Each number is taken out once dealt:
            // from 3, 7, 5 a draw of 1 gives 7 and leaves 3, 5, so the deal is a permutation of
            // the numbers on the board.
            const size_t at = std::min(static_cast<size_t>(std::max(drawn, 0)), numbers.size() - 1);
            cell.number = numbers[at];
            numbers.erase(numbers.begin() + static_cast<std::ptrdiff_t>(at));
            if (view_) view_->ShowNumber({layer, place}, cell.number, flyIn);
        }
    }
    return true;
}

// A later outcome is refused, so a win can't turn into a loss. The clock stops here, but holds
// stay as they are.
bool PairBoard::End(Outcome outcome) {
    if (outcome_ != Outcome::None || outcome == Outcome::None) return false;
    outcome_ = outcome;
    clockRunning_ = false;
    return true;
}

}  // namespace game::numbers
