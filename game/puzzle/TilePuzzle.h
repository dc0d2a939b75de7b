#pragma once
// TilePuzzle: the rules of the layered tile board and the tray, with no scene behind them.
// One game at a time: Start deals a level (its copy, the picture allocation, one tile per
// standing position in layer order, x outer, y inner); Tap sends a board tile into the tray;
// Land is the tile's arrival in its slot, where a triple, the win and the two failures are
// decided; Revoke and RevokeLast take tiles back, TakeBack puts them on the board again when
// they arrive. Every operation changes the state at once and answers what moved, so that a
// view can animate it and report the arrivals; without a view the caller lands each flight
// itself. The outcomes go to the subscribers of Events().
//
// Tiles are numbered in deal order; a tile keeps its number on the board, in the tray and back.
// Land and TakeBack carry the game they belong to: an arrival from an earlier game is ignored.
//
// "Level" means two things here, as in the tables the game reads: a level is one row of the
// "Data" table (PlayedLevel(), 1-based), and the `layer` of a tile is one of that level's
// stacked floors (0 at the bottom), which the tables and SquareCell call its `level`.
//
// Three clocks: the level clock Time() starts at GAMETIME and falls while the game runs; each
// triple gives some back (AddTime) and what is left at the win sets the stars. Gametime() is
// the play time of this game in seconds, which only grows and goes to the level statistics.
// DataController::GameTimes counts finished games across sessions.

#include <array>
#include <bitset>
#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "game/puzzle/CellMap.h"
#include "game/puzzle/Level.h"
#include "game/puzzle/PuzzleEvents.h"
#include "game/puzzle/TilePicture.h"

namespace game {

enum class GateReason {
    Starting,  // a new board until its layers are in (1.5 s after the board shows)
    Shuffle,   // the shuffle prop's slide out and in
    Dialog,    // a dialog or pause over the board (what SetGameStart(false) means)
    kCount
};

class TilePuzzle {
  public:
    static constexpr int GAMETIME = 100;  // the full level clock, in seconds
    static constexpr int kSlots = 8;
    static constexpr int kTrayLength = 7;

    enum class Place { Board, Tray, Returning, Gone };
    struct Tile {
        int x = 0, y = 0, layer = 0;  // column, row, and floor of the level (0 at the bottom)
        Picture picture;
        Place place = Place::Board;
        bool lit = true;  // not covered: a player may tap it
    };
    struct SlotMove {
        int from = 0, to = 0;
    };
    struct Allocation {
        Picture picture;
        int count = 0;  // tiles dealt with it
    };
    struct TapResult {
        bool accepted = false;
        int slot = -1;                 // where the tile flies
        int n = 0;                     // occupied slots counted when it was placed
        std::vector<SlotMove> shifts;  // tiles moved right to make room, in order
        std::vector<int> recoloured;   // board tiles lit by taking it off
    };
    struct LandResult {
        bool inTray = false;  // false: taken back while flying, nothing decided
        bool triple = false;
        std::array<int, 3> cleared{};  // the triple's slots, right-most first
        std::array<int, 3> clearedTiles{};
        std::vector<SlotMove> forward;  // tiles moved left into the gap
        bool won = false;
        int failTimes = 0;  // the failure's count, 0 when none
    };
    struct BackResult {
        bool ok = false;
        int tile = -1;
        int slot = -1;                 // the slot it left
        std::vector<SlotMove> closes;  // tiles moved left into the gap (the undo only)
    };

    // A new game of level (1-based row of table). A level beyond the table plays the last one
    // (logged). Refused (false, logged) when the level cannot be dealt fully: no table, a tile
    // count that is no multiple of 3 or differs from its layers, no pictures wanted, or a set
    // too small; a too small `pictures` is first replaced by `fallback()` when that is large
    // enough. The old game ends either way.
    bool Start(const std::vector<std::shared_ptr<Level>>& table, int level,
               std::vector<Picture>& pictures,
               const std::function<std::vector<Picture>()>& fallback);

    // --- the gate: taps and the clock run only while no reason holds the game ---
    bool IsGameStart() const { return holds_.none(); }
    void Hold(GateReason reason) { holds_.set(static_cast<size_t>(reason)); }
    void Release(GateReason reason) { holds_.reset(static_cast<size_t>(reason)); }
    bool IsHeld(GateReason reason) const { return holds_.test(static_cast<size_t>(reason)); }
    void Tick(float seconds);  // the clock falls and the play time grows while the game runs
    void AddTime();            // the clock gains 3..5, up to GAMETIME

    // --- the tray ---
    bool CanReceive() const { return occupation_ < length_; }
    bool CanTap(int tile) const;  // the game runs, the tray has room, the tile stands on the board
    TapResult Tap(int tile);
    LandResult Land(uint64_t game, int tile, int n);
    BackResult Revoke();      // the undo: the tile placed last; the gap closes
    BackResult RevokeLast();  // a revive step: the right-most tile; no gap closes
    // The tile sent back has arrived: it stands on the board again. Answers the board tiles
    // greyed again, the tile itself first; empty when the arrival is stale.
    std::vector<int> TakeBack(uint64_t game, int tile);
    void OpenExtraSlot() { length_ = kSlots; }
    int LastPlaced() const;  // the slot of the tile placed last, -1 when the tray is empty
    bool Check3Same() const;

    // --- props ---
    // The tiles the hint taps, in order, as chosen now; empty when it has no move.
    std::vector<int> HintTaps() const;
    int Hint();  // taps the hint's tiles here; answers how many were taken
    // The shuffle: the pictures of the tiles on the board dealt anew; answers the tiles.
    std::vector<int> ResetAllSprite();
    // Every tile takes the picture of the same name from `set` (a name it lacks keeps its own).
    void Repick(const std::vector<Picture>& set);
    void SetPicture(int tile, Picture picture);  // the look of one tile, its rules unchanged

    // --- read-only state ---
    uint64_t GameId() const { return gameId_; }
    int PlayedLevel() const { return playedLevel_; }
    const std::shared_ptr<Level>& LevelData() const { return level_; }
    const std::vector<Tile>& Tiles() const { return tiles_; }
    const Tile& TileOf(int tile) const { return tiles_[static_cast<size_t>(tile)]; }
    int TileAt(int x, int y, int layer) const;  // -1 when none was dealt there
    bool Valid(int tile) const { return tile >= 0 && tile < static_cast<int>(tiles_.size()); }
    const std::vector<Allocation>& Allocations() const { return allocation_; }
    int SlotTile(int slot) const;  // -1 when empty or out of range
    int Rank(int slot) const;      // 0 empty, 1 placed last, 2 before, ...
    int TrayLength() const { return length_; }
    int Occupation() const { return occupation_; }
    int SquareLeft() const { return squareLeft_; }
    int SpriteLeftCount() const { return spriteLeftCount_; }
    int FailTimes() const { return failTimes_; }
    float Time() const { return time_; }  // the level clock left, 0..GAMETIME
    float GetTimePer() const { return time_ / GAMETIME; }
    float Gametime() const { return gametime_; }  // seconds played in this game

    // --- what the board around the game says about it ---
    bool IsInGame() const { return inGame_; }
    void SetInGame(bool shown) { inGame_ = shown; }
    bool IsPause() const { return pause_; }
    void SetPause(bool pause) { pause_ = pause; }
    bool PropTip() const { return propTip_; }
    void SetStarSource(std::function<int()> stars) { stars_ = std::move(stars); }

    PuzzleEvents& Events() { return events_; }

  private:
    friend struct TilePuzzleProbe;  // tests set counters no consistent game reaches

    bool SamePicture(int a, int b) const;
    Level::Recolour Recolourer(std::vector<int>& changed);
    // The next picture of the allocation while the tiles are dealt, or none.
    Picture GetSpriteInAllocation(std::vector<std::pair<Picture, int>>& left) const;
    void Move(int from, int to, std::vector<SlotMove>& moves);
    int CheckIndex(int tile, std::vector<SlotMove>& moves);
    void ChangeCellsOrder(int slot);
    BackResult SendBack(int slot, bool closeGap);
    PuzzleOutcome Outcome(PuzzleOutcome::Kind kind) const;

    std::bitset<static_cast<size_t>(GateReason::kCount)> holds_{1};  // Starting
    uint64_t gameId_ = 0;
    int playedLevel_ = 0;
    std::shared_ptr<Level> level_;
    std::vector<Tile> tiles_;
    std::unordered_map<CellKey, int> at_;
    std::vector<Allocation> allocation_;
    std::array<int, kSlots> slots_{};
    std::array<int, kSlots> ranks_{};
    int length_ = kTrayLength;
    int occupation_ = 0;
    int squareLeft_ = 0;
    int spriteLeftCount_ = 0;
    int failTimes_ = 0;
    float time_ = static_cast<float>(GAMETIME);  // falls while the game runs
    float gametime_ = 0.0f;                      // grows while the game runs
    bool inGame_ = false;
    bool pause_ = false;
    bool propTip_ = false;
    std::function<int()> stars_;
    PuzzleEvents events_;
};

}  // namespace game
