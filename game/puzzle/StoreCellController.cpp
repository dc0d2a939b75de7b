/*
 * Shows the tray: the puzzle decides which slot a tile takes, which tiles clear and which go back,
 * and this code moves the views to match. A tapped copy enters through ReceiveCell, slides to its
 * slot and reports to Land, which pops a triple and closes the gap. SendBack runs the other way
 * and tells the puzzle only when the tile has arrived. Views and tweens are both indexed by slot
 * and must move together. Taps and undos call Sync first, and delayed callbacks carry the game id,
 * so that tiles of an ended game are not mixed into the next.
 */
#include "game/puzzle/StoreCellController.h"

#include <string>

#include "engine/assets/FieldTable.h"
#include "engine/core/Log.h"
#include "engine/tween/Tween.h"
#include "framework/util/Tools.h"
#include "game/audio/AudioManager.h"
#include "game/audio/AudioPlayer.h"
#include "game/puzzle/SquareCell.h"
#include "game/puzzle/StarMove.h"
#include "game/services/CommonService.h"
#include "game/services/Services.h"
#include "game/services/Timer.h"

namespace game {

using engine::Node;
using engine::Ref;
using engine::Tween;

namespace {
void PlayEffect(std::string_view path) {
    if (AudioPlayer* sfx = AudioManager::Sfx()) sfx->Play(path);
}
}  // namespace

void StoreCellController::Awake() {
    data = Ref<DataController>(DataController::Instance());
    for (auto& t : tweeners) t = {};
    Sync();
}

// Entry points call this again after Awake because a new game may have begun since; it costs
// little when the game id is unchanged.
void StoreCellController::Sync() {
    if (!data) data = Ref<DataController>(DataController::Instance());
    data->AttachTray(this);
    // The star source holds a Ref, not a bare pointer, so it answers 0 once the tray or its bar is
    // gone.
    Ref<StoreCellController> self(this);
    Puzzle().SetStarSource(
        [self] { return self && self->progressBar ? self->progressBar->GetStars() : 0; });
    if (gameId_ == data->GameId()) return;
    // A new game: the old tiles leave the tray, the tweens start afresh.
    for (int i = 0; i < kSlots; ++i) {
        tweeners[static_cast<size_t>(i)].Kill();
        tweeners[static_cast<size_t>(i)] = {};
        if (SquareCell* old = views_[static_cast<size_t>(i)].Get()) Park(old->node());
        views_[static_cast<size_t>(i)].Reset();
    }
    gameId_ = data->GameId();
}

// The slots read as empty while the views still belong to an earlier game. An index of -1 also
// gives null, which GetLastCell and GetLastCellReal rely on.
SquareCell* StoreCellController::Slot(int i) const {
    if (i < 0 || i >= kSlots || !data || gameId_ != data->GameId()) return nullptr;
    return views_[static_cast<size_t>(i)].Get();
}

engine::Vec2 StoreCellController::AnchorCentre(int i) const {
    Node* anchor = cells[static_cast<size_t>(i)].Get();
    if (!anchor) return {};
    return anchor->TransformPoint(anchor->GetRect().Center());
}

engine::TweenHandle StoreCellController::SlideTo(Node* tile, int i, float duration) {
    Node* anchor = cells[static_cast<size_t>(i)].Get();
    // A tile outside the slot's node can only be sent to the world position the slot has now.
    if (!anchor || tile->Parent() != anchor) return Tween::Move(tile, AnchorCentre(i), duration);
    // In the slot's own space: the tile arrives where the slot is then, even if the tray moved.
    const engine::Vec2 at = anchor->InverseTransformPoint(tile->WorldPosition());
    const engine::Vec2 centre = anchor->GetRect().Center();
    // The target is the tile's present position plus its offset from the slot's centre. With an
    // anchored x of 30, a place at x 50 in the slot's space and a centre at 0, the target x is 30
    // + 0 - 50 = -20.
    const engine::Vec2 to{tile->anchoredPosition.x + centre.x - at.x,
                          tile->anchoredPosition.y + centre.y - at.y};
    return Tween::MoveAnchored(tile, to, duration);
}

void StoreCellController::Park(Node* tile) {
    if (!tile) return;
    // Tweens go first, so none goes on moving a node that has been given up.
    Tween::KillAll(tile);
    tile->SetParent(nullptr, true);
    kitbase::Tools::Destroy(tile);
}

bool StoreCellController::CanReceive() const {
    return data && Puzzle().CanReceive();
}

bool StoreCellController::Check3Same() const {
    return data && Puzzle().Check3Same();
}

// --- placing ---

void StoreCellController::MoveSlot(int from, int to, float delay) {
    SquareCell* tile = views_[static_cast<size_t>(from)].Get();
    // The target entry is overwritten, so it must already be vacated. To open slot 2 while 2 and 3
    // are filled, 3 has to move to 4 before 2 moves to 3.
    views_[static_cast<size_t>(to)] = views_[static_cast<size_t>(from)];
    views_[static_cast<size_t>(from)].Reset();
    engine::TweenHandle old = tweeners[static_cast<size_t>(from)];
    tweeners[static_cast<size_t>(from)] = {};
    if (!tile) {
        old.Kill();
        return;
    }
    // The parent is set before SlideTo, which uses the slot's own space only for a tile that is
    // already a child of the slot.
    if (Node* anchor = cells[static_cast<size_t>(to)].Get()) tile->node()->SetParent(anchor, true);
    engine::TweenHandle slide = SlideTo(tile->node(), to, 0.2f);
    if (!curve.Empty()) slide.Curve(curve);
    if (delay > 0.0f) slide.Delay(delay);
    // A tile still flying in keeps its landing report on the tween that now moves it.
    if (old.IsPlaying() && old.GetOnComplete()) slide.SetOnComplete(old.GetOnComplete());
    old.Kill();
    tweeners[static_cast<size_t>(to)] = slide;
}

void StoreCellController::ReceiveCell(SquareCell* cell) {
    if (!cell) return;
    Sync();
    const TilePuzzle::TapResult r = Puzzle().Tap(cell->Tile());
    if (!r.accepted || r.slot < 0) {
        if (!r.accepted) engine::Log::Error("[Tray] the puzzle refused a tapped tile");
        Park(cell->node());
        return;
    }
    data->ShowLook(r.recoloured);
    // The shifts come before the new view is stored; otherwise the tile standing in that slot
    // would lose its entry.
    for (const auto& m : r.shifts) MoveSlot(m.from, m.to, 0.0f);
    views_[static_cast<size_t>(r.slot)] = Ref<SquareCell>(cell);
    Node* tile = cell->node();
    if (Node* anchor = cells[static_cast<size_t>(r.slot)].Get()) tile->SetParent(anchor, true);
    engine::TweenHandle slide = SlideTo(tile, r.slot, 0.3f);
    // The copy arrives enlarged to 1.5 by OnPointClick and shrinks to normal size during the
    // slide.
    Tween::Scale(tile, 1.0f, 0.3f);
    tweeners[static_cast<size_t>(r.slot)] = slide;
    const uint64_t game = gameId_;
    // The landing report keeps the tile number and not the slot, because the tile may be shifted
    // to another slot while it flies.
    const int id = cell->Tile(), n = r.n;
    slide.Owner(this).OnComplete([this, game, id, n] { Land(game, id, n); });
}

// --- after landing ---

void StoreCellController::CheckThree(int, SquareCell* cell, int n) {
    if (cell && data) Land(data->GameId(), cell->Tile(), n);
}

void StoreCellController::Land(uint64_t game, int tile, int n) {
    // While the puzzle handles the landing, no tile has begun to pop and popping_ may still be 0.
    // The flag makes AfterPop queue what is passed to it in that time, so it waits for the pops
    // started below.
    landing_ = true;
    const TilePuzzle::LandResult r = Puzzle().Land(game, tile, n);
    landing_ = false;
    if (r.triple) {
        PlayEffect("Audio/eliminate");
        if (Services::Common && Services::Common->SetMoney()) {
            // The stars start from the tiles' positions, so they are made before Pop empties the
            // slots.
            for (int s : r.cleared) {
                SquareCell* from = views_[static_cast<size_t>(s)].Get();
                if (!star || !StarTarget || !from) break;
                Node* made = star->Instantiate(nullptr);
                made->SetWorldPosition(from->node()->WorldPosition());
                if (auto* flight = made->GetComponent<StarMove>()) {
                    // Without a node and a callback the star moves itself and destroys itself at
                    // the target.
                    flight->StarMoveBesse2(nullptr, from->node()->WorldPosition(),
                                           StarTarget->WorldPosition(), 1.0f, nullptr, 0, 0, 2.0f);
                } else {
                    engine::Destroy(made);
                }
            }
            PlayEffect("Audio/GetPigMoney");
        }
        // Pops come before the forward moves. If slots 2 to 4 clear and the tile in 5 moves to 2,
        // doing the move first would make Pop empty slot 2 of the wrong tile.
        for (int s : r.cleared) Pop(views_[static_cast<size_t>(s)].Get(), s);
        for (const auto& m : r.forward) MoveSlot(m.from, m.to, 0.1f);
    }
    // Without a running pop nothing else would start the waiting callbacks; otherwise the last pop
    // does it.
    if (popping_ == 0) Popped();
}

void StoreCellController::Pop(SquareCell* gone, int slot) {
    // The slot is freed at once and not after the shrink, so that another tile can slide in while
    // this one disappears.
    views_[static_cast<size_t>(slot)].Reset();
    tweeners[static_cast<size_t>(slot)].Kill();
    tweeners[static_cast<size_t>(slot)] = {};
    if (!gone) return;
    Node* tile = gone->node();
    Tween::KillAll(tile);
    Node* anchor = cells[static_cast<size_t>(slot)].Get();
    Node* above = anchor && anchor->Parent() ? anchor->Parent()->Parent() : nullptr;
    // The shrinking tile leaves the slot's node, which may get a new tile before the shrink ends.
    tile->SetParent(above, true);
    ++popping_;
    // Runs only while the tray and the tile are there (it ends with either).
    Tween::Scale(tile, 0.0f, 0.2f).Owner(this).OnComplete([this, tile] {
        tile->SetParent(nullptr, true);
        kitbase::Tools::Destroy(tile);
        // Tiles of one triple share the counter: it goes from 3 to 0, and the callbacks run once,
        // after the third.
        if (--popping_ == 0) Popped();
    });
}

void StoreCellController::AfterPop(std::function<void()> then) {
    if (!then) return;
    if (landing_ || popping_ > 0) {
        afterPop_.push_back(std::move(then));
        return;
    }
    then();
}

void StoreCellController::Popped() {
    // The list is moved out first because a callback may call AfterPop again and add to the member
    // while this loop runs.
    auto waiting = std::move(afterPop_);
    afterPop_.clear();
    for (auto& f : waiting) f();
}

// This is the tile the puzzle names as placed last, which need not be the one furthest along;
// GetLastCellReal takes the last filled slot, for example 4 when five are occupied.
SquareCell* StoreCellController::GetLastCell(int& index) const {
    index = data ? Puzzle().LastPlaced() : -1;
    return Slot(index);
}

SquareCell* StoreCellController::GetLastCellReal(int& index) const {
    index = data ? Puzzle().Occupation() - 1 : -1;
    return Slot(index);
}

void StoreCellController::ShowPictures() {
    for (const auto& ref : views_) {
        if (SquareCell* c = ref.Get(); c && Puzzle().Valid(c->Tile()))
            c->SetSprite(Puzzle().TileOf(c->Tile()).picture);
    }
}

// --- taking tiles back ---

bool StoreCellController::CanSendBack(int slot) const {
    // This is asked before the puzzle takes a tile back: Revoke and RevokeLast work on the puzzle
    // itself, and SendBack then uses the tray tile, the board cell and its layer without null
    // checks.
    SquareCell* tile = Slot(slot);
    SquareCell* back = tile ? data->CellOf(tile->Tile()) : nullptr;
    if (back && back->node()->Parent()) return true;
    if (tile) {
        engine::Log::Error("[Tray] the tile in slot " + std::to_string(slot) +
                           " has no board cell to go back to");
    }
    return false;
}

bool StoreCellController::Revoke() {
    Sync();
    int k = -1;
    if (!GetLastCell(k) || !CanSendBack(k)) return false;
    SendBack(Puzzle().Revoke(), SiblingMode::Remembered);
    return true;
}

bool StoreCellController::RevokeLast() {
    Sync();
    int k = -1;
    if (!GetLastCellReal(k) || !CanSendBack(k)) return false;
    SendBack(Puzzle().RevokeLast(), SiblingMode::Later);
    return true;
}

bool StoreCellController::RevokeLast3() {
    Sync();
    int k = -1;
    if (!GetLastCellReal(k) || !CanSendBack(k)) return false;
    SendBack(Puzzle().RevokeLast(), SiblingMode::AtOnce);
    return true;
}

void StoreCellController::SendBack(const TilePuzzle::BackResult& back, SiblingMode mode) {
    const int k = back.slot;
    SquareCell* tile = views_[static_cast<size_t>(k)].Get();
    SquareCell* own = data->CellOf(back.tile);
    Node* r = own->node();
    // The place on the board is read before the tile is moved under showBoard and to the tray, as
    // both change these values.
    Node* layer = r->Parent();
    const int sibling = r->GetSiblingIndex();
    const engine::Vec2 anchored = r->anchoredPosition;
    const engine::Vec2 boardWorld = r->WorldPosition();

    // Back with the picture the tray held, so every picture's count stays whole.
    own->SetSprite(tile->GetSprite());
    own->SetReturning(true);
    r->localScale = {1.0f, 1.0f, 1.0f};
    if (Node* above = showBoard.Get()) r->SetParent(above, true);
    r->SetWorldPosition(tile->node()->WorldPosition());
    r->SetActive(true);

    // The tile or its layer may be destroyed during the flight, so the callback holds Refs and
    // checks them.
    Ref<SquareCell> cell(own);
    Ref<Node> home(layer);
    const uint64_t game = gameId_;
    const int id = back.tile;
    Tween::Move(r, boardWorld, 0.3f).Owner(this).OnComplete([=, this] {
        if (!cell || !data) return;
        // The puzzle gets the tile back only on arrival, and answers with the tiles whose look has
        // to be refreshed.
        const std::vector<int> changed = Puzzle().TakeBack(game, id);
        if (changed.empty()) {
            // A new game began meanwhile: the tile belongs to no board any more.
            cell->SetReturning(false);
            Park(cell->node());
            return;
        }
        if (!home) return;
        Node* n = cell->node();
        n->SetParent(home.Get(), false);
        n->anchoredPosition = anchored;  // where it stood, even if the layer moved meanwhile
        if (mode == SiblingMode::Remembered) n->SetSiblingIndex(sibling);
        if (mode == SiblingMode::AtOnce) SetSibling(n);
        // The flag is cleared before ShowLook, since SetWhite keeps the hit area off for a tile
        // that is still returning.
        cell->SetReturning(false);
        data->ShowLook(changed);
        if (mode == SiblingMode::Later) {
            Timer::Schedule(
                [this, cell, home] {
                    // In the 0.2 seconds before this runs the tile may have left the layer again,
                    // and then its order there must not be touched.
                    if (cell && home && cell->node()->Parent() == home.Get())
                        SetSibling(cell->node());
                },
                0.2f, false, this);
        }
    });

    // The slot is emptied only after the board tile has taken over the tray tile's picture and
    // position. The moves that close the gap come last, as they fill this slot.
    tweeners[static_cast<size_t>(k)].Kill();
    tweeners[static_cast<size_t>(k)] = {};
    views_[static_cast<size_t>(k)].Reset();
    Park(tile->node());
    for (const auto& m : back.closes) MoveSlot(m.from, m.to, 0.1f);
}

int StoreCellController::SetSibling(Node* t) {
    Node* parent = t ? t->Parent() : nullptr;
    if (!parent) return 0;
    auto* self = t->GetComponent<SquareCell>();
    // A layer draws its tiles by descending row, then ascending column.
    int position = 0;
    int result = -1;
    // The search stops at the first tile that must be drawn after this one. For a tile at x 2, y 3
    // among (1,4), (1,3), (3,3) and (0,2), it passes two and stops at (3,3), giving index 2. The
    // tile itself is not counted, so its present place does not shift the result.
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

void StoreCellController::DescribeFields(engine::FieldTable<StoreCellController>& f) {
    f.Ref("StarTarget", &StoreCellController::StarTarget);
    f.Ref("StarFrom", &StoreCellController::StarFrom);
    f.Field("star", &StoreCellController::star);
    f.Ref("showBoard", &StoreCellController::showBoard);
    f.Ref("progressBar", &StoreCellController::progressBar);
    f.Field("curve", &StoreCellController::curve);
}

}  // namespace game
