/*
 * Keeps the look of one tile and turns pointer events into a hover copy or a tap. The lit flag,
 * colour and hit area live here, and Mirror pushes the last two to the child view after each
 * change. MakeCopy builds a second tile from the template, used both for hovering and for the
 * tray. On a tap the copy goes to the tray, while the board tile is only switched off, so that an
 * undo can show it again.
 */
#include "game/puzzle/SquareCell.h"

#include "engine/assets/FieldTable.h"
#include "framework/util/Tools.h"
#include "game/puzzle/DataController.h"
#include "game/puzzle/StoreCellController.h"

namespace game {

using engine::Node;

void SquareCell::Awake() {
    if (auto* v = node()->GetComponentInChildren<ICellView>(true))
        view_ = engine::Ref<ICellView>(v);
    if (!tranBody) {
        if (Node* body = node()->FindChild("Body")) tranBody = engine::Ref<Node>(body);
    }
}

void SquareCell::SetPos(int x_, int y_, int level_) {
    x = x_;
    y = y_;
    level = level_;
}

void SquareCell::SetSprite(Picture picture) {
    picture_ = std::move(picture);
    if (ICellView* v = view_.Get()) v->ShowPicture(picture_);
}

void SquareCell::Mirror() {
    if (ICellView* v = view_.Get()) {
        v->ShowColor(color_);
        v->SetHitArea(raycast_);
    }
}

void SquareCell::SetWhite() {
    lit_ = true;
    color_ = kWhite;
    // A tile flying home can be turned white by CheckColor, yet it must not take a tap before it
    // has arrived.
    raycast_ = !returning_;
    Mirror();
}

void SquareCell::SetGray() {
    lit_ = false;
    color_ = kGray;
    raycast_ = false;
    Mirror();
}

void SquareCell::SetRaycast(bool on) {
    raycast_ = on && !returning_;
    Mirror();
}

// Clearing the flag does not switch the hit area back on; a later SetWhite or SetRaycast(true) has
// to do that.
void SquareCell::SetReturning(bool returning) {
    returning_ = returning;
    if (returning) SetRaycast(false);
}

void SquareCell::CheckColor(int layer) {
    const auto& played = DataController::Instance()->Puzzle().LevelData();
    if (played && played->IsCellCovered(x, y, layer)) {
        SetGray();
    } else {
        SetWhite();
    }
}

SquareCell* SquareCell::MakeCopy(Node* parent) const {
    if (!tileTemplate) return nullptr;
    Node* self = node();
    auto* copy = kitbase::Tools::Instantiate<SquareCell>(*tileTemplate, self->WorldPosition(),
                                                         self->WorldRotation());
    if (!copy) return nullptr;
    copy->node()->SetParent(parent, true);
    copy->storeCellController = storeCellController;
    copy->showboard = showboard;
    copy->tileTemplate = tileTemplate;
    copy->overGO.Reset();
    copy->returning_ = false;
    // The copy carries the same tile number, which the tray hands to the puzzle. OnPointClick
    // therefore compares CellOf with this to refuse a tap on a copy.
    copy->tile_ = tile_;
    copy->SetPos(x, y, level);
    copy->SetSprite(picture_);
    if (Node* body = copy->tranBody.Get()) body->localScale = {1.0f, 1.0f, 1.0f};
    return copy;
}

void SquareCell::OnPointEnter() {
    if (!DataController::Instance()->IsGameStart() || overGO) return;
    SquareCell* copy = MakeCopy(node()->Parent());
    if (!copy) return;
    if (Node* above = showboard.Get()) copy->node()->SetParent(above, true);
    copy->lit_ = lit_;
    copy->color_ = color_;
    copy->raycast_ = false;
    copy->Mirror();
    copy->node()->localScale = {1.2f, 1.2f, 1.2f};
    overGO = engine::Ref<Node>(copy->node());
}

void SquareCell::OnPointExit() {
    if (!DataController::Instance()->IsGameStart()) return;
    if (Node* hover = overGO.Get()) kitbase::Tools::Destroy(hover);
    overGO.Reset();
}

bool SquareCell::OnPointClick() {
    DataController* data = DataController::Instance();
    StoreCellController* tray = storeCellController.Get();
    if (!tray || !data->Puzzle().CanTap(tile_)) return false;
    // Only the board tile itself, standing and not on its way back, can be taken.
    if (returning_ || !node()->ActiveSelf() || data->CellOf(tile_) != this) return false;
    SquareCell* copy = MakeCopy(node()->Parent());
    if (!copy) return false;
    copy->SetWhite();
    copy->SetRaycast(false);
    copy->node()->localScale = {1.5f, 1.5f, 1.5f};

    // The board tile stays under its layer while hidden; StoreCellController::SendBack reads its
    // parent, sibling index and position from there.
    node()->SetActive(false);
    OnPointExit();
    tray->ReceiveCell(copy);
    return true;
}

void SquareCell::DescribeFields(engine::FieldTable<SquareCell>& f) {
    f.Ref("tranBody", &SquareCell::tranBody);
}

}  // namespace game
