/*
 * Holds the rules of one tile game and changes its state without waiting for the view. Start deals
 * the tiles, Tap takes one from the board into the tray, and Land later decides the triple, the
 * win or the failure. Revoke and RevokeLast lift a tile out of the tray, and TakeBack puts it on
 * the board when it arrives. A tile id is an index into tiles_, which slots_ and at_ also use, and
 * slots_, ranks_ and occupation_ have to change together. Tray tiles stand packed from slot 0,
 * which the undo and the hint rely on.
 */
#include "game/puzzle/TilePuzzle.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace game {

// --- a new game ---

bool TilePuzzle::Start(const std::vector<std::shared_ptr<Level>>& table, int level,
                       std::vector<Picture>& pictures,
                       const std::function<std::vector<Picture>()>& fallback) {
    pause_ = false;
    // Drops holds left by the game before, such as the Dialog hold that a win sets in Land.
    holds_.reset();
    Hold(GateReason::Starting);
    failTimes_ = 0;
    propTip_ = true;
    // The id changes before any check can fail, so a landing or return still under way from the
    // last game is refused by Land and TakeBack even when this start returns false.
    ++gameId_;
    level_.reset();
    tiles_.clear();
    at_.clear();
    allocation_.clear();
    slots_.fill(-1);
    ranks_.fill(0);
    length_ = kTrayLength;
    occupation_ = 0;
    time_ = static_cast<float>(GAMETIME);
    gametime_ = 0.0f;
    squareLeft_ = 0;
    spriteLeftCount_ = 0;

    const int count = static_cast<int>(table.size());
    // Has to come before the clamp below, which with no levels would get the bounds 1 and 0 and be
    // undefined.
    if (count == 0) {
        engine::Log::Error("[Level] no level can start: the tile table has no levels");
        return false;
    }
    if (level < 1 || level > count) {
        const int played = std::clamp(level, 1, count);
        engine::Log::Warning("[Level] level " + std::to_string(level) +
                             " is not in the tile table; playing level " + std::to_string(played));
        level = played;
    }
    // The game plays on a clone because Tap and TakeBack remove and restore cells in the level.
    auto copy = table[static_cast<size_t>(level - 1)]->CloneMe();
    const int T = copy->TotalSquare();
    const int P = copy->TotalSprite();
    const std::string name = "[Level] level " + std::to_string(level) + " cannot start: ";
    // Tiles leave the game in threes, so a total of 10 would stop at 1 and squareLeft_ could never
    // reach the 0 that wins.
    if (T <= 0 || T % 3 != 0 || T != copy->TileCount()) {
        engine::Log::Error(name + "its tile count " + std::to_string(T) +
                           " is no multiple of 3 or differs from its " +
                           std::to_string(copy->TileCount()) + " tiles");
        return false;
    }
    if (P < 1) {
        engine::Log::Error(name + "it wants no pictures");
        return false;
    }
    if (static_cast<int>(pictures.size()) < P) {
        // Never deal tiles without a picture: they would all match each other.
        std::vector<Picture> other = fallback ? fallback() : std::vector<Picture>{};
        if (static_cast<int>(other.size()) < P) {
            engine::Log::Error(name + "it wants " + std::to_string(P) +
                               " pictures and no picture set has that many");
            return false;
        }
        engine::Log::Error("[Level] the picture set has " + std::to_string(pictures.size()) +
                           " pictures, level " + std::to_string(level) + " wants " +
                           std::to_string(P) + "; using set 0");
        // Replaces the caller's list as well, so the caller holds the set that is really in play.
        pictures = std::move(other);
    }

    level_ = std::move(copy);
    playedLevel_ = level;
    squareLeft_ = T;
    spriteLeftCount_ = T;

    // The allocation: P pictures of the set kept at random, each dealt a multiple of 3 times.
    const int S = static_cast<int>(pictures.size());
    std::vector<int> kept(static_cast<size_t>(S));
    for (int i = 0; i < S; ++i) kept[static_cast<size_t>(i)] = i;
    // Erasing at random keeps the survivors in set order. The index must stay below the size, so
    // this relies on Range leaving out its upper bound.
    for (int drop = S - P; drop > 0; --drop) {
        const int at = engine::Random::Range(0, static_cast<int>(kept.size()));
        kept.erase(kept.begin() + at);
    }
    // Shares T / 3 triples among P pictures, the first m getting one more. With T = 30 and P = 4
    // there are 10 triples, q = 2 and m = 2, so the counts are 9, 9, 6 and 6.
    const int q = (T / 3) / P, m = (T / 3) % P;
    std::vector<std::pair<Picture, int>> left;
    for (int k = 0; k < P; ++k) {
        const Picture& p = pictures[static_cast<size_t>(kept[static_cast<size_t>(k)])];
        const int n = (k < m ? q + 1 : q) * 3;
        allocation_.push_back({p, n});
        left.emplace_back(p, n);
    }

    // The deal: layers in table order, x outer, y inner.
    for (const auto& floor : level_->Levels()) {
        if (floor->level < 1 || floor->level > Floor::kMaxLayer) {
            engine::Log::Error("[Level] layer " + std::to_string(floor->level) +
                               " has no place on the board");
            continue;
        }
        for (int x = 0; x < floor->Size(); ++x) {
            for (int y = 0; y < floor->Size(); ++y) {
                if (!floor->IsHearACell(x, y)) continue;
                Tile t;
                t.x = x;
                t.y = y;
                t.layer = floor->level;
                t.picture = GetSpriteInAllocation(left);
                // The map stores the id the tile will get from the push_back below, so nothing may
                // be added to tiles_ between the two. For a repeated cell the first tile stays.
                if (!at_.emplace(CellKey(x, y, floor->level), static_cast<int>(tiles_.size()))
                         .second) {
                    engine::Log::Warning("cell 重复");
                    continue;
                }
                tiles_.push_back(std::move(t));
            }
        }
    }
    for (Tile& t : tiles_) t.lit = !level_->IsCellCovered(t.x, t.y, t.layer);
    return true;
}

// Level 1 uses up the front entry before the next, so counts of 3 and 3 deal three tiles of the
// first picture, then three of the second. Other levels pick among the entries evenly, whatever
// their counts. A used-up entry is erased when it is next picked and the loop tries again; null
// means that nothing is left.
Picture TilePuzzle::GetSpriteInAllocation(std::vector<std::pair<Picture, int>>& left) const {
    while (!left.empty()) {
        const size_t at =
            playedLevel_ == 1
                ? 0
                : static_cast<size_t>(engine::Random::Range(0, static_cast<int>(left.size())));
        auto& entry = left[at];
        if (entry.second > 0) {
            --entry.second;
            return entry.first;
        }
        left.erase(left.begin() + static_cast<long>(at));
    }
    return nullptr;
}

int TilePuzzle::TileAt(int x, int y, int layer) const {
    auto it = at_.find(CellKey(x, y, layer));
    return it == at_.end() ? -1 : it->second;
}

// --- clock ---

void TilePuzzle::Tick(float seconds) {
    if (!IsGameStart()) return;
    gametime_ += seconds;
    time_ = std::max(0.0f, time_ - seconds);
}

void TilePuzzle::AddTime() {
    // The cap at GAMETIME means that a triple cleared early may add less than the 3 to 5 seconds
    // drawn.
    time_ = std::min(static_cast<float>(GAMETIME), time_ + engine::Random::Range(3.0f, 5.0f));
}

// --- the tray ---

int TilePuzzle::SlotTile(int slot) const {
    // A slot out of range reads as empty, which lets RevokeLast ask for slot -1 when the tray
    // holds nothing.
    return slot >= 0 && slot < kSlots ? slots_[static_cast<size_t>(slot)] : -1;
}

int TilePuzzle::Rank(int slot) const {
    return slot >= 0 && slot < kSlots ? ranks_[static_cast<size_t>(slot)] : 0;
}

bool TilePuzzle::SamePicture(int a, int b) const {
    return Valid(a) && Valid(b) && TileOf(a).picture == TileOf(b).picture;
}

// Builds the callback through which the level reports a cell's new colour; it returns false where
// no tile was dealt. It keeps a reference to the caller's list, so it must not outlive that list.
Level::Recolour TilePuzzle::Recolourer(std::vector<int>& changed) {
    return [this, &changed](int x, int y, int layer, bool white) {
        const int id = TileAt(x, y, layer);
        if (id < 0) return false;
        tiles_[static_cast<size_t>(id)].lit = white;
        changed.push_back(id);
        return true;
    };
}

bool TilePuzzle::CanTap(int tile) const {
    // The tile's lit state is not tested here: Hint also taps grey tiles through Tap, and such a
    // test would refuse them.
    return IsGameStart() && CanReceive() && Valid(tile) && TileOf(tile).place == Place::Board;
}

// The rank travels with its tile, so the placing order survives a shift. The target is
// overwritten, so callers must order their moves to reach slots that are already empty.
void TilePuzzle::Move(int from, int to, std::vector<SlotMove>& moves) {
    auto& s = slots_;
    if (s[static_cast<size_t>(from)] < 0) return;
    s[static_cast<size_t>(to)] = s[static_cast<size_t>(from)];
    s[static_cast<size_t>(from)] = -1;
    ranks_[static_cast<size_t>(to)] = ranks_[static_cast<size_t>(from)];
    ranks_[static_cast<size_t>(from)] = 0;
    moves.push_back({from, to});
}

// Scans from the right and stops just after the right-most tile with the same picture, else ends
// at the first free slot. With A B C in the tray, another A gets slot 1 after C moves to 3 and B
// to 2; a D gets slot 3 and nothing moves.
int TilePuzzle::CheckIndex(int tile, std::vector<SlotMove>& moves) {
    const int L = length_;
    int index = L - 1;
    for (int i = L - 1; i >= 0; --i) {
        const int at = slots_[static_cast<size_t>(i)];
        if (at < 0) {
            index = i;
            continue;
        }
        if (SamePicture(at, tile)) {
            index = i + 1;
            break;
        }
    }
    // Goes right to left so that each tile moves into a slot its neighbour has just left.
    for (int i = L - 2; i >= index; --i) {
        if (slots_[static_cast<size_t>(i)] >= 0) Move(i, i + 1, moves);
    }
    return index;
}

// Rank 1 is the newest tile, higher ranks are older and 0 marks an empty slot. Ranks may have gaps
// after tiles leave, but their order still holds.
void TilePuzzle::ChangeCellsOrder(int slot) {
    for (int k = 0; k < kSlots; ++k) {
        if (k != slot && ranks_[static_cast<size_t>(k)] > 0) ++ranks_[static_cast<size_t>(k)];
    }
    ranks_[static_cast<size_t>(slot)] = 1;
}

TilePuzzle::TapResult TilePuzzle::Tap(int tile) {
    TapResult r;
    if (!CanTap(tile)) return r;
    r.accepted = true;
    Tile& t = tiles_[static_cast<size_t>(tile)];
    t.place = Place::Tray;
    level_->RemoveCell(t.x, t.y, t.layer, Recolourer(r.recoloured));

    const int L = length_;
    const int index = CheckIndex(tile, r.shifts);
    if (index < 0 || index >= L || slots_[static_cast<size_t>(index)] >= 0) {
        engine::Log::Error("[Tray] no free slot for a tile; it is dropped");
        t.place = Place::Gone;
        return r;
    }
    ChangeCellsOrder(index);
    slots_[static_cast<size_t>(index)] = tile;
    r.slot = index;
    // Counts the tray at the moment of the tap, this tile included. Land takes such a count and
    // can only report a failure when it reaches the tray length.
    for (int i = 0; i < L; ++i) r.n += slots_[static_cast<size_t>(i)] >= 0 ? 1 : 0;
    occupation_ += 1;
    events_.Raise(Outcome(PuzzleOutcome::Kind::TileTapped));
    return r;
}

// The order of the checks matters: a triple is cleared first, so the tile that fills the tray does
// not fail the game when it also completes three, and the win is tested before the failure.
TilePuzzle::LandResult TilePuzzle::Land(uint64_t game, int tile, int n) {
    LandResult r;
    if (game != gameId_ || !Valid(tile)) return r;
    const int L = length_;
    int index = L;
    for (int i = 0; i < L; ++i) {
        if (slots_[static_cast<size_t>(i)] == tile) {
            index = i;
            break;
        }
    }
    if (index >= L) return r;  // no longer in the tray (taken back while flying)
    r.inTray = true;

    // Looking left is enough, because CheckIndex puts a tile to the right of those it matches.
    if (index >= 2 && SamePicture(SlotTile(index - 1), tile) &&
        SamePicture(SlotTile(index - 2), tile)) {
        occupation_ -= 3;
        squareLeft_ -= 3;
        AddTime();
        r.triple = true;
        for (int k = 0; k < 3; ++k) {
            const int s = index - k;
            r.cleared[static_cast<size_t>(k)] = s;
            r.clearedTiles[static_cast<size_t>(k)] = slots_[static_cast<size_t>(s)];
            tiles_[static_cast<size_t>(slots_[static_cast<size_t>(s)])].place = Place::Gone;
            slots_[static_cast<size_t>(s)] = -1;
            ranks_[static_cast<size_t>(s)] = 0;
        }
        // Closes the gap from left to right, so each target is already empty. With 7 slots and a
        // triple in 2 to 4, slot 5 moves to 2 and slot 6 to 3.
        for (int j = index - 2; j + 3 < L; ++j) {
            if (j >= 0 && SlotTile(j + 3) >= 0) Move(j + 3, j, r.forward);
        }
        events_.Raise(Outcome(PuzzleOutcome::Kind::Triple));
    }
    if (squareLeft_ == 0) {
        r.won = true;
        // No tap after the decision, while the last pop plays before the result shows.
        Hold(GateReason::Dialog);
        events_.Raise(Outcome(PuzzleOutcome::Kind::Won));
        return r;
    }
    // The last slot is read again because a clear or an undo since the tap may have emptied it.
    // Check3Same holds the failure back while a complete triple waits for its own landing to clear
    // it.
    if (n >= L && SlotTile(L - 1) >= 0 && !Check3Same()) {
        failTimes_ += 1;
        r.failTimes = failTimes_;
        events_.Raise(Outcome(PuzzleOutcome::Kind::Failed));
    }
    return r;
}

bool TilePuzzle::Check3Same() const {
    for (int i = 2; i < length_; ++i) {
        const int a = SlotTile(i - 2);
        if (a >= 0 && SamePicture(a, SlotTile(i - 1)) && SamePicture(a, SlotTile(i)))
            return true;
    }
    return false;
}

// Finds the smallest rank above 0. Tapping A, B, A gives the slots A A B with ranks 3, 1, 2, so
// the answer is slot 1 and not the right-most tile. As the tray is packed, an empty slot 0 means
// an empty tray.
int TilePuzzle::LastPlaced() const {
    if (SlotTile(0) < 0) return -1;
    int index = 0;
    for (int k = 1; k < length_; ++k) {
        const int rank = ranks_[static_cast<size_t>(k)];
        if (SlotTile(k) >= 0 && rank > 0 && rank < ranks_[static_cast<size_t>(index)]) index = k;
    }
    return index;
}

TilePuzzle::BackResult TilePuzzle::Revoke() {
    const int k = LastPlaced();
    return k < 0 ? BackResult{} : SendBack(k, true);
}

TilePuzzle::BackResult TilePuzzle::RevokeLast() {
    const int k = occupation_ - 1;
    // The right-most tile leaves no gap behind it, so there is nothing to close.
    return SlotTile(k) < 0 ? BackResult{} : SendBack(k, false);
}

// Slot k must hold a tile, which both callers check. Until TakeBack the tile is Returning, so it
// can be neither tapped nor matched in the tray. squareLeft_ stays as it is, since the tile still
// has to be cleared.
TilePuzzle::BackResult TilePuzzle::SendBack(int k, bool closeGap) {
    BackResult r;
    r.ok = true;
    r.slot = k;
    r.tile = slots_[static_cast<size_t>(k)];
    tiles_[static_cast<size_t>(r.tile)].place = Place::Returning;
    occupation_ -= 1;
    slots_[static_cast<size_t>(k)] = -1;
    ranks_[static_cast<size_t>(k)] = 0;
    if (closeGap) {
        for (int j = k; j < length_ - 1; ++j) {
            if (j >= 0 && SlotTile(j + 1) >= 0) Move(j + 1, j, r.closes);
        }
    }
    return r;
}

std::vector<int> TilePuzzle::TakeBack(uint64_t game, int tile) {
    std::vector<int> changed;
    // The Returning test makes a second report for the same tile do nothing, so its cell is not
    // restored twice.
    if (game != gameId_ || !Valid(tile) || TileOf(tile).place != Place::Returning) return changed;
    Tile& t = tiles_[static_cast<size_t>(tile)];
    t.place = Place::Board;
    changed.push_back(tile);
    level_->RevokeCell(t.x, t.y, t.layer, Recolourer(changed));
    // Worked out afresh, since the cells above may have changed after the tile left the board.
    t.lit = !level_->IsCellCovered(t.x, t.y, t.layer);
    return changed;
}

// --- hint ---

std::vector<int> TilePuzzle::HintTaps() const {
    std::vector<int> taps;
    std::vector<int> lit, grey;
    // One picture's tiles stand together, groups in order of first appearance.
    auto insert = [this](std::vector<int>& list, int c) {
        for (size_t i = 0; i < list.size(); ++i) {
            if (SamePicture(list[i], c)) {
                // Goes in right behind the first match, so ids 1, 2 and 3 of one picture end up as
                // 1, 3, 2. What counts is that they are neighbours, because search3 finds runs by
                // comparing adjacent entries.
                list.insert(list.begin() + static_cast<long>(i) + 1, c);
                return;
            }
        }
        list.push_back(c);
    };
    for (int id = 0; id < static_cast<int>(tiles_.size()); ++id) {
        const Tile& t = TileOf(id);
        if (t.place != Place::Board) continue;
        insert(t.lit ? lit : grey, id);
    }
    auto tap = [&taps](int c) { taps.push_back(c); };
    // Search1: one tile with a choice's picture, lit first, else grey.
    auto search1 = [&](int choice) {
        for (int c : lit) {
            if (SamePicture(c, choice)) return tap(c);
        }
        for (int c : grey) {
            if (SamePicture(c, choice)) return tap(c);
        }
    };
    // Search2: two tiles with the tile's picture, lit first, then grey.
    auto search2 = [&](int tile) {
        int n = 0;
        for (auto* list : {&lit, &grey}) {
            for (int c : *list) {
                if (n == 2) return;
                if (SamePicture(c, tile)) {
                    tap(c);
                    ++n;
                }
            }
        }
    };
    // Search3: a lit triple if there is one, else the first longest lit run topped up grey.
    auto search3 = [&]() {
        if (lit.empty()) return;
        size_t runStart = 0, runLen = 1, bestStart = 0, bestLen = 1;
        for (size_t i = 1; i < lit.size(); ++i) {
            if (SamePicture(lit[i], lit[i - 1])) {
                if (++runLen == 3) {
                    tap(lit[i]);
                    tap(lit[i - 1]);
                    tap(lit[i - 2]);
                    return;
                }
            } else {
                runStart = i;
                runLen = 1;
            }
            // A run of three has already returned, so the best length here is 1 or 2, and the
            // strict comparison keeps the first of equal runs. With A B B C lit, the two Bs are
            // tapped and one grey B is added if there is one.
            if (runLen > bestLen) {
                bestLen = runLen;
                bestStart = runStart;
            }
        }
        const int pick = lit[bestStart];
        int tapped = 0;
        // Counts down with the test before the decrement, so the unsigned index does not wrap when
        // bestStart is 0.
        for (size_t j = bestStart + bestLen; j-- > bestStart;) {
            tap(lit[j]);
            ++tapped;
        }
        for (int c : grey) {
            if (tapped >= 3) break;
            if (SamePicture(c, pick)) {
                tap(c);
                ++tapped;
            }
        }
    };

    const int L = length_;
    const int o = occupation_;
    // The choice depends on the room left. An empty tray takes a triple, a pair at the right end
    // needs one tile, and a single last tile needs two, hence at least two free slots.
    if (SlotTile(0) < 0) {
        search3();
    } else if (o >= 2 && SamePicture(SlotTile(o - 2), SlotTile(o - 1))) {
        search1(SlotTile(o - 1));
    } else if (o < L - 1) {
        if (SlotTile(o - 1) >= 0) search2(SlotTile(o - 1));
    } else if (o == L - 1) {
        // With one slot free only a pair already in the tray can be completed. The search starts
        // at o - 2 because the pair ending at o - 1 was tested above; if there is none, no tile is
        // tapped.
        for (int i = o - 2; i >= 1; --i) {
            if (SamePicture(SlotTile(i - 1), SlotTile(i))) {
                search1(SlotTile(i));
                break;
            }
        }
    }
    return taps;
}

int TilePuzzle::Hint() {
    int taken = 0;
    for (int tile : HintTaps()) taken += Tap(tile).accepted ? 1 : 0;
    return taken;
}

// --- pictures ---

std::vector<int> TilePuzzle::ResetAllSprite() {
    std::vector<int> board;
    std::vector<std::pair<Picture, int>> counts;  // in order of first appearance
    for (int id = 0; id < static_cast<int>(tiles_.size()); ++id) {
        const Tile& t = TileOf(id);
        if (t.place != Place::Board && t.place != Place::Returning) continue;
        board.push_back(id);
        auto it = std::find_if(counts.begin(), counts.end(),
                               [&](const auto& e) { return e.first == t.picture; });
        if (it == counts.end()) {
            counts.emplace_back(t.picture, 1);
        } else {
            ++it->second;
        }
    }
    for (int id : board) {
        std::vector<size_t> left;
        for (size_t i = 0; i < counts.size(); ++i)
            if (counts[i].second > 0) left.push_back(i);
        if (left.empty()) break;
        // Picks evenly among the pictures still left, not by how many of each remain.
        const size_t pick =
            left[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(left.size())))];
        tiles_[static_cast<size_t>(id)].picture = counts[pick].first;
        --counts[pick].second;
    }
    return board;
}

// Moves the tiles to another set's objects by name. Tiles that shared a picture get the same new
// object, so they still match, and a name the set lacks keeps its old picture.
void TilePuzzle::Repick(const std::vector<Picture>& set) {
    for (Tile& t : tiles_) {
        if (!t.picture) continue;
        for (const Picture& p : set) {
            if (p->name == t.picture->name) {
                t.picture = p;
                break;
            }
        }
    }
}

void TilePuzzle::SetPicture(int tile, Picture picture) {
    if (Valid(tile)) tiles_[static_cast<size_t>(tile)].picture = std::move(picture);
}

PuzzleOutcome TilePuzzle::Outcome(PuzzleOutcome::Kind kind) const {
    PuzzleOutcome o;
    o.kind = kind;
    o.level = playedLevel_;
    o.failTimes = failTimes_;
    o.seconds = gametime_;
    // The stars are asked for on a win only, and keep their default when no callback is set.
    if (kind == PuzzleOutcome::Kind::Won && stars_) o.stars = stars_();
    return o;
}

}  // namespace game
