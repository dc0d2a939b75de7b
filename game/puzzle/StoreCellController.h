#pragma once
// StoreCellController: the tray below the board, 7 slots (8 with the extra slot). A tapped
// tile flies into the slot right of the tiles with its picture; three equal tiles side by side
// vanish; a full tray without a triple fails the level. It also carries out the undo (the tile
// placed last goes back to its board cell) and the revive step (the right-most tile goes back).
//
// Rules change state at once (slots, ranks, the data controller's counters); tweens only move
// the tiles and carry the next rule (the triple check after the 0.3 s fly-in, the model
// restore after the 0.3 s fly-back). The slots are the data controller's array of the game in
// play; a new game's array resets the tray's ranks and tweens.

#include <array>
#include <memory>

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

    engine::Ref<engine::Node> StarTarget;                 // where reward stars fly
    engine::Ref<engine::Node> StarFrom;                   // in the template, not used
    std::shared_ptr<const engine::Template> star;         // one reward star (a StarMove)
    std::array<engine::Ref<engine::Node>, kSlots> cells;  // slot anchors, left to right
    std::array<engine::TweenHandle, kSlots> tweeners;     // each slot's move tween
    engine::Ref<DataController> data;
    std::array<int, kSlots> num{};        // recency rank: 0 empty, 1 placed last, 2 before, ...
    engine::AnimationCurve curve;         // ease of the shifting tweens (OutQuad when empty)
    engine::Ref<engine::Node> showBoard;  // tiles fly back to the board under it
    engine::Ref<IProgressStars> progressBar;

    bool CanReceive() const;
    void ReceiveCell(SquareCell* cell);  // a tap's copy into its slot
    int CheckIndex(SquareCell* cell);    // the slot for it, shifting the tiles right of it
    void ChangeCellsOrder(int i);
    void CheckThree(int index, SquareCell* cell, int n);
    bool Check3Same() const;
    void CellForward1(int i);
    void CellForward3(int index);
    SquareCell* GetLastCell(int& index) const;
    SquareCell* GetLastCellReal(int& index) const;
    void ResetOneCellOrder(int i) { num[static_cast<size_t>(i)] = 0; }
    bool Revoke();                    // the undo: false when the tray is empty
    bool RevokeLast();                // one revive step: false when the tray is empty
    bool RevokeLast3();               // as RevokeLast, drawing order set on landing
    int SetSibling(engine::Node* t);  // drawing position of a restored tile in its layer

    SquareCell* Slot(int i) const;  // the tile in slot i of the game in play, or null
    // Takes up the slots of the game in play; after a new game's set-up it parks the last
    // game's tray tiles at once (the board calls it when it lays a new level).
    void SyncGame() { Slots(); }

  protected:
    void Awake() override;

  private:
    enum class SiblingMode { Remembered, Later, AtOnce };

    SlotArray& Slots();  // the game's slots, resetting the tray when a new game began
    void SetSlot(int i, SquareCell* cell);
    engine::Vec2 AnchorCentre(int i) const;
    void MoveSlot(int from, int to, float delay);
    bool SendBack(int k, bool closeGap, SiblingMode mode);
    void Park(engine::Node* tile);

    std::shared_ptr<SlotArray> slots_;
    uint64_t gameId_ = 0;
};

}  // namespace game
