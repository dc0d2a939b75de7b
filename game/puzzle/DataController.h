#pragma once
// DataController: the state of the game in play (the level copy, the board-cell map, the tray
// slots and counters, the level clock) and the play counters kept in the enciphered
// preferences. It hands out tile pictures for a new board, finds hint moves, shuffles the
// pictures on the board, and switches tile-picture sets and background themes.
//
// A board is set up by InitLevelData(level, true), then one RegisterCell per tile (the layer
// view, or CodeBoard headless); ReleaseGame(GateReason::Starting) starts play. The result is
// observed in squareLeft (0: won), failTimes (failures) and the result entry points.
//
// isGameStart (IsGameStart) gates player taps and the level clock. It is true only while no
// reason holds the game: the board's start delay, a running shuffle, an open dialog. So a
// timer that ends one reason never starts the game under another.

#include <array>
#include <bitset>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "framework/util/Pair.h"
#include "game/puzzle/CellMap.h"
#include "game/puzzle/Level.h"
#include "game/puzzle/TilePicture.h"
#include "game/services/ItemType.h"
#include "game/services/PigCongig.h"

namespace game {

class SquareCell;

enum class GateReason {
    Starting,  // a new board until its layers are in (1.5 s after the board shows)
    Shuffle,   // the shuffle prop's slide out and in
    Dialog,    // a dialog or pause over the board (what SetGameStart(false) means)
    kCount
};

using SlotArray = std::array<engine::Ref<SquareCell>, 8>;

class DataController : public engine::Behaviour {
  public:
    static constexpr int GAMETIME = 100;
    static constexpr int kSlots = 8;

    // The component in the scene, else a new persistent "DataController" (logs
    // "null DataController").
    static DataController* Instance();
    static DataController* Current();  // the component in the scene, or null; never makes one

    // --- persisted play counters ---
    int squareIndex = 0;  // tile-picture set in use
    int sceneIndex = 0;   // background theme in use
    int GameTimes = 0;
    int64_t PauseInterStamp = 0;
    bool IsEvaluate = false;
    int EvaluateLevel = 6;

    // --- configuration ---
    std::map<ItemType, int> itemCost;     // prop prices from "ItemCost"
    std::vector<Picture> spritesInLevel;  // the pictures of the set in use
    std::string sprite4Scene;             // asset path of the theme's background
    PigCongig pigCongig;

    // --- the game in play ---
    bool isPause = false;
    bool isingame = false;  // the game board is shown
    bool propTip = false;
    float Gametime = 0.0f;  // seconds played
    int failTimes = 0;
    std::shared_ptr<Level> levelData;
    std::vector<std::shared_ptr<kitbase::Pair<Picture, int>>> spriteAllocation;
    int spriteLeftCount = 0;
    std::shared_ptr<SlotArray> eliminateArea;  // the tray slots, new for each game
    int eliminateAreaLength = 7;
    int eliminateAreaOccupation = 0;
    CellMap cells;
    float time = 100.0f;  // level clock, 0..GAMETIME
    int squareLeft = 0;   // tiles not yet eliminated

    // --- the gate behind isGameStart ---
    bool IsGameStart() const { return isGameStart; }
    // What dialogs and the pause button do: false holds the game for a dialog, true ends that.
    void SetGameStart(bool start);
    void HoldGame(GateReason reason);
    void ReleaseGame(GateReason reason);
    bool IsHeld(GateReason reason) const { return holds_.test(static_cast<size_t>(reason)); }
    uint64_t GameId() const { return gameId_; }       // changes with every new game
    int PlayedLevel() const { return playedLevel_; }  // the level number InitLevelData used

    // New game for a level (1-based row of "Data"). A level beyond the table plays the last
    // one (logged). Refused (false, logged) when the level cannot be dealt fully: no table,
    // a tile count that is no multiple of 3 or differs from its layers, no pictures wanted, or
    // no picture set large enough. Does nothing when isnewgame is false.
    bool InitLevelData(int level, bool isnewgame);
    Picture GetSpriteInAllocation();  // the next picture while the board is built, or none
    bool RegisterCell(int x, int y, int layer, SquareCell* cell);  // false: "cell 重复"
    void RemoveCell(int x, int y, int layer);
    void RevokeCell(int x, int y, int layer);
    // The board cell an undone tile returns to: the tile's own cell, so every picture count
    // stays what the tray took.
    SquareCell* FindRevokeCell(int x, int y, int layer) const;

    // The hint: taps up to three tiles through their tap handler. True only when at least
    // one tap was accepted.
    bool SearchThree4Eliminate();
    void ResetAllSprite();  // the shuffle: the board's pictures dealt anew

    void AddTime();  // the clock gains 3..5, up to GAMETIME
    float GetTimePer() const { return time / GAMETIME; }
    int GetItemCost(ItemType type) const;

    void ChangeSquareIndex(int index);  // an index without an atlas is ignored (logged)
    void ChangeSceneIndex(int index);   // an index without a theme is ignored (logged)
    const std::string& GetSceneImage() const { return sprite4Scene; }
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
    void UpdateGate();

    bool isGameStart = false;
    std::bitset<static_cast<size_t>(GateReason::kCount)> holds_{1};  // Starting
    uint64_t gameId_ = 0;
    int playedLevel_ = 0;
};

}  // namespace game
