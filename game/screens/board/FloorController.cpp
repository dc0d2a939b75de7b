/*
 * Fills the board's layers with tiles and slides them in and out. Awake records each layer's
 * resting place, from which Home and Away derive the two ends of a slide. ShowFloors brings the
 * layers in from the lowest index up, RemoveFloorsProp takes them out from the top down, and
 * RemoveFloorsAtOnce puts them outside without a slide.
 */
#include "game/screens/board/FloorController.h"

#include <memory>

#include "engine/assets/FieldTable.h"
#include "engine/core/Log.h"
#include "engine/tween/Tween.h"
#include "game/puzzle/DataController.h"
#include "game/puzzle/StoreCellController.h"

namespace game {

void FloorController::Awake() {
    // Views listed in the template win; otherwise the children that have a FloorMaker are taken in
    // child order.
    if (floors.empty()) {
        for (int i = 0; i < node()->ChildCount(); ++i) {
            if (auto* f = node()->GetChild(i)->GetComponent<FloorMaker>()) floors.emplace_back(f);
        }
    }
    // Must run before any layer is moved. An empty entry still adds a zero position, so that home_
    // and floors share their indices.
    for (const auto& f : floors) home_.push_back(f ? f->node()->anchoredPosition : engine::Vec2{});
}

FloorMaker* FloorController::Floor(int index) const {
    // Callers loop up to kFloors whatever the number of views, so an index out of range gives
    // null.
    if (index < 0 || index >= static_cast<int>(floors.size())) return nullptr;
    return floors[static_cast<size_t>(index)].Get();
}

engine::Vec2 FloorController::Offset(int index) const {
    if (removeOffset.empty()) return {};
    // The directions repeat when there are fewer than layers: with 4 entries, index 5 uses entry
    // 1.
    const auto& o = removeOffset[static_cast<size_t>(index) % removeOffset.size()];
    return {o.x * kOffScreen, o.y * kOffScreen};
}

engine::Vec2 FloorController::Home(int index) const {
    if (index < 0 || index >= static_cast<int>(home_.size())) return {};
    return home_[static_cast<size_t>(index)];
}

engine::Vec2 FloorController::Away(int index) const {
    const engine::Vec2 h = Home(index), o = Offset(index);
    return {h.x + o.x, h.y + o.y};
}

engine::TweenHandle FloorController::Slide(int index, engine::Vec2 to, float delay) {
    FloorMaker* f = Floor(index);
    if (!f) return {};
    engine::Node* n = f->node();
    auto& slide = slides_[static_cast<size_t>(index)];
    // The layer's former slide is stopped first, or two tweens would pull it to different places.
    slide.Kill(false);
    slide = engine::Tween::MoveAnchored(n, to, kSlide).Delay(delay).Owner(this);
    if (!curve.Empty()) slide.Curve(curve);
    return slide;
}

void FloorController::RemoveFloorsAtOnce() {
    for (int i = 0; i < kFloors; ++i) {
        FloorMaker* f = Floor(i);
        if (!f) continue;
        // A slide still running would move the layer back from the position set next.
        slides_[static_cast<size_t>(i)].Kill(false);
        f->node()->anchoredPosition = Away(i);
        f->SetWhite();
    }
}

void FloorController::GenCells() {
    DataController* data = DataController::Instance();
    const auto& played = data->Puzzle().LevelData();
    if (!played) return;
    for (const auto& floor : played->Levels()) {
        // Levels count from 1 and views from 0: level 3 goes to floors[2]. The index decides; a
        // differing mark on the view only gives a warning below.
        FloorMaker* view = Floor(floor->level - 1);
        if (!view) {
            engine::Log::Error("[FloorController] no view for layer " +
                               std::to_string(floor->level));
            continue;
        }
        if (view->level != floor->level) {
            engine::Log::Warning("[FloorController] view " + std::to_string(floor->level) +
                                 " is marked as layer " + std::to_string(view->level));
        }
        view->GenCells(*floor, storeCellController, showBoard);
    }
}

void FloorController::ShowFloors(std::function<void()> callback) {
    auto done = std::make_shared<std::function<void()>>(std::move(callback));
    // The callback follows the last layer in; a template with fewer views still gets it.
    int last = -1;
    // Ends as the highest index that has a view: with views at 0, 1 and 2 it is 2, and that
    // layer's arrival calls back.
    for (int i = 0; i < kFloors; ++i)
        if (Floor(i)) last = i;
    for (int i = 0; i < kFloors; ++i) {
        Slide(i, Home(i), i * kStagger).OnComplete([this, i, last, done] {
            // Layer i now lies over the one below, whose tiles therefore check their colour again.
            if (i >= 1) {
                if (FloorMaker* below = Floor(i - 1)) below->CheckCellColor();
            }
            if (i == last && *done) (*done)();
        });
    }
    // With no views at all there is no slide to wait for, so the callback runs at once.
    if (last < 0 && *done) (*done)();
}

void FloorController::RemoveFloorsProp() {
    for (int b = 0; b < kFloors; ++b) {
        // Counts down from the top: b = 0 takes index kFloors - 1 without delay, and index 0
        // leaves last.
        const int index = kFloors - 1 - b;
        Slide(index, Away(index), b * kStagger).OnComplete([this, index] {
            // The layer below is uncovered once this one is out; for index 0, Floor(-1) gives null
            // and nothing happens.
            if (FloorMaker* below = Floor(index - 1)) below->SetWhite();
        });
    }
}

void FloorController::DescribeFields(engine::FieldTable<FloorController>& f) {
    f.Field("curve", &FloorController::curve);
    f.List("removeOffset", &FloorController::removeOffset);
    f.List("floors", &FloorController::floors);
    f.Ref("storeCellController", &FloorController::storeCellController);
    f.Ref("showBoard", &FloorController::showBoard);
}

}  // namespace game
