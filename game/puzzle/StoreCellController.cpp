#include "game/puzzle/StoreCellController.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/tween/Tween.h"
#include "framework/util/Tools.h"
#include "game/puzzle/SquareCell.h"
#include "game/puzzle/StarMove.h"
#include "game/services/CommonService.h"
#include "game/services/EntryPoints.h"
#include "game/services/Services.h"
#include "game/services/Timer.h"

namespace game {

using engine::Node;
using engine::Ref;
using engine::Tween;

namespace {
bool SamePicture(const SquareCell* a, const SquareCell* b) {
    return a && b && a->GetSprite() == b->GetSprite();
}
}  // namespace

void StoreCellController::Awake() {
    data = Ref<DataController>(DataController::Instance());
    for (auto& t : tweeners) t = {};
    num.fill(0);
    slots_ = data->eliminateArea;
    gameId_ = data->GameId();
}

SlotArray& StoreCellController::Slots() {
    if (!data) data = Ref<DataController>(DataController::Instance());
    if (!data->eliminateArea) data->eliminateArea = std::make_shared<SlotArray>();
    if (slots_ != data->eliminateArea) {
        // A new game: the old tiles leave the tray, the ranks and tweens start afresh.
        for (int i = 0; i < kSlots; ++i) {
            tweeners[static_cast<size_t>(i)].Kill();
            tweeners[static_cast<size_t>(i)] = {};
            if (slots_) {
                if (SquareCell* old = (*slots_)[static_cast<size_t>(i)].Get()) Park(old->node());
            }
        }
        num.fill(0);
        slots_ = data->eliminateArea;
        gameId_ = data->GameId();
    }
    return *slots_;
}

SquareCell* StoreCellController::Slot(int i) const {
    if (i < 0 || i >= kSlots || !data || !data->eliminateArea) return nullptr;
    return (*data->eliminateArea)[static_cast<size_t>(i)].Get();
}

void StoreCellController::SetSlot(int i, SquareCell* cell) {
    Slots()[static_cast<size_t>(i)] = Ref<SquareCell>(cell);
}

engine::Vec2 StoreCellController::AnchorCentre(int i) const {
    Node* anchor = cells[static_cast<size_t>(i)].Get();
    if (!anchor) return {};
    return anchor->TransformPoint(anchor->GetRect().Center());
}

void StoreCellController::Park(Node* tile) {
    if (!tile) return;
    Tween::KillAll(tile);
    tile->SetParent(nullptr, true);
    kitbase::Tools::Destroy(tile);
}

bool StoreCellController::CanReceive() const {
    return data && data->eliminateAreaOccupation < data->eliminateAreaLength;
}

// --- placing ---

void StoreCellController::MoveSlot(int from, int to, float delay) {
    SlotArray& slots = Slots();
    SquareCell* tile = slots[static_cast<size_t>(from)].Get();
    if (!tile) return;
    slots[static_cast<size_t>(to)] = slots[static_cast<size_t>(from)];
    slots[static_cast<size_t>(from)].Reset();
    num[static_cast<size_t>(to)] = num[static_cast<size_t>(from)];
    num[static_cast<size_t>(from)] = 0;
    if (Node* anchor = cells[static_cast<size_t>(to)].Get()) tile->node()->SetParent(anchor, true);
    engine::TweenHandle old = tweeners[static_cast<size_t>(from)];
    engine::TweenHandle slide = Tween::Move(tile->node(), AnchorCentre(to), 0.2f);
    if (!curve.Empty()) slide.Curve(curve);
    if (delay > 0.0f) slide.Delay(delay);
    // A tile still flying in keeps its landing check on the tween that now moves it.
    if (old.IsPlaying() && old.GetOnComplete()) slide.SetOnComplete(old.GetOnComplete());
    old.Kill();
    tweeners[static_cast<size_t>(from)] = {};
    tweeners[static_cast<size_t>(to)] = slide;
}

int StoreCellController::CheckIndex(SquareCell* cell) {
    SlotArray& slots = Slots();
    const int L = data->eliminateAreaLength;
    int index = L - 1;
    for (int i = L - 1; i >= 0; --i) {
        SquareCell* at = slots[static_cast<size_t>(i)].Get();
        if (!at) {
            index = i;
            continue;
        }
        if (SamePicture(at, cell)) {
            index = i + 1;
            break;
        }
    }
    for (int i = L - 2; i >= index; --i) {
        if (slots[static_cast<size_t>(i)]) MoveSlot(i, i + 1, 0.0f);
    }
    return index;
}

void StoreCellController::ChangeCellsOrder(int i) {
    for (int k = 0; k < kSlots; ++k) {
        if (k != i && num[static_cast<size_t>(k)] > 0) ++num[static_cast<size_t>(k)];
    }
    num[static_cast<size_t>(i)] = 1;
}

void StoreCellController::ReceiveCell(SquareCell* cell) {
    if (!cell) return;
    SlotArray& slots = Slots();
    const int L = data->eliminateAreaLength;
    const int index = CheckIndex(cell);
    if (index < 0 || index >= L || slots[static_cast<size_t>(index)]) {
        engine::Log::Error("[Tray] no free slot for a tile; it is dropped");
        Park(cell->node());
        return;
    }
    ChangeCellsOrder(index);
    slots[static_cast<size_t>(index)] = Ref<SquareCell>(cell);
    Node* tile = cell->node();
    if (Node* anchor = cells[static_cast<size_t>(index)].Get()) tile->SetParent(anchor, true);
    engine::TweenHandle slide = Tween::Move(tile, AnchorCentre(index), 0.3f);
    Tween::Scale(tile, 1.0f, 0.3f);
    tweeners[static_cast<size_t>(index)] = slide;
    int n = 0;
    for (int i = 0; i < L; ++i) n += slots[static_cast<size_t>(i)] ? 1 : 0;
    Ref<StoreCellController> self(this);
    Ref<SquareCell> placed(cell);
    const uint64_t game = data->GameId();
    slide.OnComplete([self, placed, index, n, game] {
        if (!self || !placed || !self->data || self->data->GameId() != game) return;
        self->CheckThree(index, placed.Get(), n);
    });
    data->eliminateAreaOccupation += 1;
}

// --- after landing ---

void StoreCellController::CheckThree(int index, SquareCell* cell, int n) {
    SlotArray& slots = Slots();
    const int L = data->eliminateAreaLength;
    if (index < 0 || index >= kSlots || slots[static_cast<size_t>(index)].Get() != cell) {
        index = L;
        for (int i = 0; i < L; ++i) {
            if (slots[static_cast<size_t>(i)].Get() == cell) {
                index = i;
                break;
            }
        }
    }
    if (index >= L) return;  // no longer in the tray (taken back while flying)

    if (index >= 2 && SamePicture(Slot(index - 1), cell) && SamePicture(Slot(index - 2), cell)) {
        data->eliminateAreaOccupation -= 3;
        data->squareLeft -= 3;
        data->AddTime();
        EntryPoints::PlayEffect("Audio/eliminate");
        if (Services::Common && Services::Common->SetMoney()) {
            for (int s : {index, index - 1, index - 2}) {
                if (!star || !StarTarget) break;
                Node* tile = Slot(s)->node();
                Node* made = star->Instantiate(nullptr);
                made->SetWorldPosition(tile->WorldPosition());
                if (auto* flight = made->GetComponent<StarMove>()) {
                    flight->StarMoveBesse2(nullptr, tile->WorldPosition(),
                                           StarTarget->WorldPosition(), 1.0f, nullptr, 0, 0, 2.0f);
                } else {
                    engine::Destroy(made);
                }
            }
            EntryPoints::PlayEffect("Audio/GetPigMoney");
        }
        for (int s : {index, index - 1, index - 2}) {
            SquareCell* gone = Slot(s);
            slots[static_cast<size_t>(s)].Reset();
            num[static_cast<size_t>(s)] = 0;
            tweeners[static_cast<size_t>(s)].Kill();
            tweeners[static_cast<size_t>(s)] = {};
            Node* tile = gone->node();
            Tween::KillAll(tile);
            Node* anchor = cells[static_cast<size_t>(s)].Get();
            Node* above = anchor && anchor->Parent() ? anchor->Parent()->Parent() : nullptr;
            tile->SetParent(above, true);
            Ref<Node> vanishing(tile);
            Tween::Scale(tile, 0.0f, 0.2f).OnComplete([vanishing] {
                if (!vanishing) return;
                vanishing->SetParent(nullptr, true);
                kitbase::Tools::Destroy(vanishing.Get());
            });
        }
        CellForward3(index);
    }
    if (data->squareLeft == 0) {
        EntryPoints::ShowWinDialog(progressBar ? progressBar->GetStars() : 0);
        return;
    }
    if (n >= L && Slot(L - 1) && !Check3Same()) {
        data->failTimes += 1;
        if (data->failTimes == 1)
            EntryPoints::ShowReviveDialog();
        else if (data->failTimes == 2)
            EntryPoints::ShowLoseDialog();
    }
}

bool StoreCellController::Check3Same() const {
    const int L = data ? data->eliminateAreaLength : 0;
    for (int i = 2; i < L; ++i) {
        SquareCell* a = Slot(i - 2);
        if (a && SamePicture(a, Slot(i - 1)) && SamePicture(a, Slot(i))) return true;
    }
    return false;
}

void StoreCellController::CellForward3(int index) {
    const int L = data->eliminateAreaLength;
    for (int j = index - 2; j + 3 < L; ++j) {
        if (j >= 0 && Slot(j + 3)) MoveSlot(j + 3, j, 0.1f);
    }
}

void StoreCellController::CellForward1(int i) {
    const int L = data->eliminateAreaLength;
    for (int j = i; j < L - 1; ++j) {
        if (j >= 0 && Slot(j + 1)) MoveSlot(j + 1, j, 0.1f);
    }
}

SquareCell* StoreCellController::GetLastCell(int& index) const {
    index = -1;
    if (!Slot(0)) return nullptr;
    const int L = data->eliminateAreaLength;
    index = 0;
    for (int k = 1; k < L; ++k) {
        const int rank = num[static_cast<size_t>(k)];
        if (Slot(k) && rank > 0 && rank < num[static_cast<size_t>(index)]) index = k;
    }
    return Slot(index);
}

SquareCell* StoreCellController::GetLastCellReal(int& index) const {
    index = data ? data->eliminateAreaOccupation - 1 : -1;
    return Slot(index);
}

// --- taking tiles back ---

bool StoreCellController::Revoke() {
    Slots();
    int k = -1;
    if (!GetLastCell(k)) return false;
    return SendBack(k, true, SiblingMode::Remembered);
}

bool StoreCellController::RevokeLast() {
    Slots();
    int k = -1;
    if (!GetLastCellReal(k)) return false;
    return SendBack(k, false, SiblingMode::Later);
}

bool StoreCellController::RevokeLast3() {
    Slots();
    int k = -1;
    if (!GetLastCellReal(k)) return false;
    return SendBack(k, false, SiblingMode::AtOnce);
}

bool StoreCellController::SendBack(int k, bool closeGap, SiblingMode mode) {
    SquareCell* tile = Slot(k);
    SquareCell* back = tile ? data->FindRevokeCell(tile->x, tile->y, tile->level) : nullptr;
    if (!back || !back->node()->Parent()) {
        engine::Log::Error("[Tray] the tile in slot " + std::to_string(k) +
                           " has no board cell to go back to");
        return false;
    }
    Node* r = back->node();
    Node* layer = r->Parent();
    const int sibling = r->GetSiblingIndex();
    const engine::Vec2 anchored = r->anchoredPosition;
    const engine::Vec2 boardWorld = r->WorldPosition();
    const int x = back->x, y = back->y, level = back->level;

    // Back with the picture the tray held, so every picture's count stays whole.
    back->SetSprite(tile->GetSprite());
    back->SetReturning(true);
    r->localScale = {1.0f, 1.0f, 1.0f};
    if (Node* above = showBoard.Get()) r->SetParent(above, true);
    r->SetWorldPosition(tile->node()->WorldPosition());
    r->SetActive(true);

    Ref<StoreCellController> self(this);
    Ref<SquareCell> cell(back);
    Ref<Node> home(layer);
    const uint64_t game = data->GameId();
    Tween::Move(r, boardWorld, 0.3f).OnComplete([=] {
        if (!self || !cell || !self->data) return;
        if (self->data->GameId() != game) {
            // A new game began meanwhile: the tile belongs to no board any more.
            cell->SetReturning(false);
            self->Park(cell->node());
            return;
        }
        if (!home) return;
        Node* n = cell->node();
        n->SetParent(home.Get(), false);
        n->anchoredPosition = anchored;  // where it stood, even if the layer moved meanwhile
        if (mode == SiblingMode::Remembered) n->SetSiblingIndex(sibling);
        if (mode == SiblingMode::AtOnce) self->SetSibling(n);
        cell->SetReturning(false);
        self->data->RevokeCell(x, y, level);
        cell->CheckColor(level);
        if (mode == SiblingMode::Later) {
            Timer::Schedule(
                [self, cell, home] {
                    if (self && cell && home && cell->node()->Parent() == home.Get())
                        self->SetSibling(cell->node());
                },
                0.2f, false);
        }
    });

    data->eliminateAreaOccupation -= 1;
    tweeners[static_cast<size_t>(k)].Kill();
    tweeners[static_cast<size_t>(k)] = {};
    Slots()[static_cast<size_t>(k)].Reset();
    Park(tile->node());
    num[static_cast<size_t>(k)] = 0;
    if (closeGap) CellForward1(k);
    return true;
}

int StoreCellController::SetSibling(Node* t) {
    Node* parent = t ? t->Parent() : nullptr;
    if (!parent) return 0;
    auto* self = t->GetComponent<SquareCell>();
    // A layer draws its tiles by descending row, then ascending column.
    int position = 0;
    int result = -1;
    for (int i = 0; i < parent->ChildCount(); ++i) {
        Node* other = parent->GetChild(i);
        if (other == t) continue;
        auto* c = other->GetComponent<SquareCell>();
        if (self && c && (c->y < self->y || (c->y == self->y && c->x > self->x))) {
            result = position;
            break;
        }
        ++position;
    }
    if (result < 0) result = position;  // after every other tile
    t->SetSiblingIndex(result);
    return result;
}

}  // namespace game
