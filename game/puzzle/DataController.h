#pragma once
// DataController: the persistent holder of the game in play and of the play counters kept in
// the enciphered preferences, the tile-picture set and the background theme. The rules of the
// game are its TilePuzzle (Puzzle()); the board's tile views register here under their
// (column, row, layer) so that the puzzle's answers reach the tiles on screen.
//
// A board is set up by InitLevelData(level, true), which deals the tiles; the board's layer
// views then build and RegisterCell one view per dealt tile; ReleaseGame(GateReason::Starting)
// starts play. Outcomes (won, failed, triple, tile tapped) reach the subscribers of
// Puzzle().Events().
//
// IsGameStart gates player taps and the level clock. It is true only while no reason holds
// the game: the board's start delay, a running shuffle, an open dialog. So a timer that ends
// one reason never starts the game under another.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/puzzle/CellMap.h"
#include "game/puzzle/TilePicture.h"
#include "game/puzzle/TilePuzzle.h"
#include "game/services/ItemType.h"
#include "game/services/PigCongig.h"

namespace game {

class SquareCell;
class StoreCellController;

class DataController : public engine::Behaviour {
  public:
    // The full level clock in seconds. Not the play time: Gametime() below counts the seconds
    // played in this game, and GameTimes the games finished (see TilePuzzle).
    static constexpr int GAMETIME = TilePuzzle::GAMETIME;
    static constexpr int kSlots = TilePuzzle::kSlots;

    // The component in the scene, else a new persistent "DataController" (logs
    // "null DataController").
    static DataController* Instance();
    static DataController* Current();  // the component in the scene, or null; never makes one

    // --- persisted play counters, kept by the result and pause dialogs ---
    int GameTimes = 0;  // games finished, across sessions: paces the interstitials
    int64_t PauseInterStamp = 0;
    bool IsEvaluate = false;
    int EvaluateLevel = 6;

    TilePuzzle& Puzzle() { return puzzle_; }
    const TilePuzzle& Puzzle() const { return puzzle_; }

    // --- the gate behind isGameStart ---
    bool IsGameStart() const { return puzzle_.IsGameStart(); }
    // What dialogs and the pause button do: false holds the game for a dialog, true ends that.
    void SetGameStart(bool start);
    void HoldGame(GateReason reason) { puzzle_.Hold(reason); }
    void ReleaseGame(GateReason reason) { puzzle_.Release(reason); }
    bool IsHeld(GateReason reason) const { return puzzle_.IsHeld(reason); }
    uint64_t GameId() const { return puzzle_.GameId(); }       // changes with every new game
    int PlayedLevel() const { return puzzle_.PlayedLevel(); }  // the level InitLevelData used
    bool IsInGame() const { return puzzle_.IsInGame(); }       // the game board is shown
    void SetInGame(bool shown) { puzzle_.SetInGame(shown); }
    bool IsPause() const { return puzzle_.IsPause(); }
    void SetPause(bool pause) { puzzle_.SetPause(pause); }
    float Gametime() const { return puzzle_.Gametime(); }  // seconds played in this game

    // New game for a level (1-based row of "Data"): the puzzle deals it (see TilePuzzle::Start;
    // a set too small for the level falls back to set 0). Does nothing when isnewgame is false.
    bool InitLevelData(int level, bool isnewgame);
    // The view of the dealt tile at (x, y, layer): false ("cell 重复") for a second one or
    // where no tile was dealt. The layer is a floor of the level in play (what SquareCell and
    // the tables call its `level`), not a level of the game.
    bool RegisterCell(int x, int y, int layer, SquareCell* cell);
    const CellMap& Cells() const { return cells_; }
    SquareCell* CellOf(int tile) const;  // the board view of a tile, or null
    // The board cell an undone tile returns to: the tile's own cell, so every picture count
    // stays what the tray took.
    SquareCell* FindRevokeCell(int x, int y, int layer) const;
    void AttachTray(StoreCellController* tray);  // the tray on screen, repicked with the board
    StoreCellController* Tray() const;
    // Shows the look the puzzle gives these tiles (lit or grey) on their board views.
    void ShowLook(const std::vector<int>& tiles) const;

    // The hint: taps up to three tiles through their tap handler. True only when at least
    // one tap was accepted.
    bool SearchThree4Eliminate();
    void ResetAllSprite();  // the shuffle: the board's pictures dealt anew

    void AddTime() { puzzle_.AddTime(); }  // the clock gains 3..5, up to GAMETIME
    float GetTimePer() const { return puzzle_.GetTimePer(); }
    int GetItemCost(ItemType type) const;
    const PigCongig& GetPigCongig() const { return pigCongig_; }
    void SetPigCongig(const PigCongig& config) { pigCongig_ = config; }  // in place of "PigConfig"

    int SquareIndex() const { return squareIndex_; }  // tile-picture set in use
    int SceneIndex() const { return sceneIndex_; }    // background theme in use
    const std::vector<Picture>& SpritesInLevel() const { return spritesInLevel_; }
    void ChangeSquareIndex(int index);  // an index without an atlas is ignored (logged)
    void ChangeSceneIndex(int index);   // an index without a theme is ignored (logged)
    const std::string& GetSceneImage() const { return sprite4Scene_; }
    static std::string ThemePath(int index);  // "Theme/i_skin_{0}"

    bool ShouldEvaluate() const;
    void ChangeEvaluteLevel();  // 6 -> 16 -> 46 -> 106 -> 206 -> -1
    // Writes the six play counters to the store; they reach the disk with the game's one save
    // path (Services::SaveServices), which calls this.
    void Save();

  protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

  private:
    void LoadConfig();

    int squareIndex_ = 0;
    int sceneIndex_ = 0;
    std::vector<Picture> spritesInLevel_;
    std::string sprite4Scene_;
    std::map<ItemType, int> itemCost_;  // prop prices from "ItemCost"
    PigCongig pigCongig_;
    TilePuzzle puzzle_;
    CellMap cells_;  // the board views of the game in play
    engine::Ref<StoreCellController> tray_;
    int tapRelay_ = 0;
};

}  // namespace game
