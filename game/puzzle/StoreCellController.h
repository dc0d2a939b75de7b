#pragma once
// StoreCellController: the tray below the board, 7 slots (8 with the extra slot), as the view
// of the puzzle's tray. A tapped tile's copy flies into the slot the puzzle gives it, tiles
// slide where the puzzle moved them, and each landing is reported to the puzzle, which decides
// the triple, the win and the failures there; three cleared tiles pop. It also carries out
// the undo (the tile placed last goes back to its board cell) and the revive step (the
// right-most tile goes back), and tells the puzzle when a tile is on the board again.
//
// The rules change the state at once; tweens only move the tiles and carry the next report
// (the landing after the 0.3 s fly-in, the arrival after the 0.3 s fly-back). A new game's
// deal parks the last game's tray tiles and tweens.

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "engine/assets/FieldTableFwd.h"
#include "engine/assets/Template.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/tween/TweenHandle.h"
#include "game/puzzle/DataController.h"
#include "game/puzzle/IProgressStars.h"

namespace game {

class SquareCell;

class StoreCellController : public engine::Behaviour {
  public:
    static constexpr int kSlots = DataController::kSlots;

    // The fields and methods its templates may set and bind.
    static void DescribeFields(engine::FieldTable<StoreCellController>& f);
    engine::Ref<engine::Node> StarTarget;                 // where reward stars fly
    engine::Ref<engine::Node> StarFrom;                   // in the template, not used
    std::shared_ptr<const engine::Template> star;         // one reward star (a StarMove)
    std::array<engine::Ref<engine::Node>, kSlots> cells;  // slot anchors, left to right
    std::array<engine::TweenHandle, kSlots> tweeners;     // each slot's move tween
    engine::Ref<DataController> data;
    engine::AnimationCurve curve;         // ease of the shifting tweens (OutQuad when empty)
    engine::Ref<engine::Node> showBoard;  // tiles fly back to the board under it
    engine::Ref<IProgressStars> progressBar;

    bool CanReceive() const;
    void ReceiveCell(SquareCell* cell);  // a tap's copy: the puzzle takes its tile, it flies in
    // The landing of a tile copy: the puzzle decides there. The slot is found again when
    // later placements moved it.
    void CheckThree(int index, SquareCell* cell, int n);
    bool Check3Same() const;
    SquareCell* GetLastCell(int& index) const;      // the tile placed last, or null
    SquareCell* GetLastCellReal(int& index) const;  // the right-most tile, or null
    bool Revoke();                                  // the undo: false when the tray is empty
    bool RevokeLast();                              // one revive step: false when the tray is empty
    bool RevokeLast3();                             // as RevokeLast, drawing order set on landing
    int SetSibling(engine::Node* t);  // drawing position of a restored tile in its layer

    SquareCell* Slot(int i) const;  // the tile view in slot i of the game in play, or null
    // Takes up the game in play; after a new game's deal it parks the last game's tray tiles
    // at once (the board calls it when it lays a new level).
    void SyncGame() { Sync(); }
    // Runs `then` once the cleared tiles of the landing under way have popped (at once when
    // none is popping); the win waits on it so that the last triple is seen.
    void AfterPop(std::function<void()> then);
    void ShowPictures();  // the tray's tiles take the pictures the puzzle gives them now

  protected:
    void Awake() override;

  private:
    enum class SiblingMode { Remembered, Later, AtOnce };

    TilePuzzle& Puzzle() const { return data->Puzzle(); }
    void Sync();
    engine::Vec2 AnchorCentre(int i) const;
    engine::TweenHandle SlideTo(engine::Node* tile, int i, float duration);
    void MoveSlot(int from, int to, float delay);
    void Land(uint64_t game, int tile, int n);
    void Pop(SquareCell* gone, int slot);
    bool CanSendBack(int slot) const;
    void SendBack(const TilePuzzle::BackResult& back, SiblingMode mode);
    void Park(engine::Node* tile);
    void Popped();

    std::array<engine::Ref<SquareCell>, kSlots> views_;  // the tray slots on screen
    uint64_t gameId_ = 0;
    bool landing_ = false;
    int popping_ = 0;
    std::vector<std::function<void()>> afterPop_;
};

}  // namespace game
