/*
 * Scrolls a list so that the control holding focus comes into view, and picks the next control for
 * a given direction. Gaining focus makes a button call its cell's UpdatePos, which works out a
 * target for the content once; the cell's Update then eases the content towards it until losing
 * focus clears the flag. Grid cells skip this geometry and hand their index to the recycling list.
 */
#include "framework/focus/FocusScrollView.h"

#include <algorithm>

#include "engine/assets/FieldTable.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "framework/focus/FocusSearch.h"

namespace kitbase::focus {

namespace {

// Nearest match wins, and `from` itself is looked at first, so a caller that must not find its own
// node passes the parent. A null `from` or no match gives an empty reference.
template <class T>
engine::Ref<T> InParents(engine::Node* from) {
    for (engine::Node* n = from; n; n = n->Parent())
        if (T* c = n->GetComponent<T>()) return engine::Ref<T>(c);
    return {};
}

}  // namespace

void FocusScrollViewFix::DescribeFields(engine::FieldTable<FocusScrollViewFix>& f) {
    f.Ref("mRect", &FocusScrollViewFix::mRect);
}

void FocusScrollViewItem::DescribeFields(engine::FieldTable<FocusScrollViewItem>& f) {
    f.Ref("mRect", &FocusScrollViewItem::mRect);
    f.Ref("mViewRect", &FocusScrollViewItem::mViewRect);
    f.Ref("mView", &FocusScrollViewItem::mView);
    f.Ref("mViewFix", &FocusScrollViewItem::mViewFix);
}

void FocusScrollViewButton::DescribeFields(engine::FieldTable<FocusScrollViewButton>& f) {
    FocusItem::DescribeFields(f);
    f.Ref("mItem", &FocusScrollViewButton::mItem);
}

void FocusOSAItem::DescribeFields(engine::FieldTable<FocusOSAItem>& f) {
    FocusItem::DescribeFields(f);
    f.Int("index", &FocusOSAItem::index);
    f.Ref("scroller", &FocusOSAItem::scroller);
}

void FocusScrollViewFix::Awake() {
    if (!mRect) mRect = engine::Ref<engine::Node>(node());
}

// With a size of 100 and a pivot of 0.5, a cell at x 50 spans 0 to 100; y grows upwards, so top is
// the larger value. A fix container whose left edge is at 20 shifts the span to 20 to 120.
CellEdges EdgesOf(const engine::Node& cell, const engine::Node* fix) {
    const engine::Vec2 l = cell.LocalPosition(), s = cell.Size(), p = cell.pivot;
    CellEdges e{l.x - s.x * p.x, l.x + s.x * (1 - p.x), l.y + s.y * (1 - p.y), l.y - s.y * p.y};
    if (fix) {
        const engine::Vec2 fl = fix->LocalPosition(), fs = fix->Size(), fp = fix->pivot;
        const float fixLeft = fl.x - fs.x * fp.x;
        const float fixTop = fl.y + fs.y * (1 - fp.y);
        e.left += fixLeft;
        e.right += fixLeft;
        e.top += fixTop;
        e.bottom += fixTop;
    }
    return e;
}

// The visible span in content coordinates starts at -c.x - view.x * q.x and is view.x wide. With
// c.x -100, a width of 400 and pivot 0 it is 100 to 500, so a cell starting at 40 gives -60,
// negated to 60: the content moves to -40 and the span now starts at 40.
engine::Vec2 ScrollIntoViewOffset(const CellEdges& cell, engine::Vec2 c, engine::Vec2 view,
                                  engine::Vec2 q, bool horizontal, bool vertical) {
    float offsetX = 0, offsetY = 0;
    if (horizontal) {
        if (-c.x - view.x * q.x > cell.left)
            offsetX = cell.left + c.x + view.x * q.x;
        else if (view.x * (1 - q.x) - c.x < cell.right)
            offsetX = cell.right + c.x - view.x * (1 - q.x);
        offsetX = -offsetX;
    }
    if (vertical) {
        if (c.y - view.y * (1 - q.y) > -cell.top)
            offsetY = cell.top + c.y - view.y * (1 - q.y);
        else if (c.y + view.y * q.y < -cell.bottom)
            offsetY = cell.bottom + c.y + view.y * q.y;
        offsetY = -offsetY;
    }
    return {offsetX, offsetY};
}

void FocusScrollViewItem::Awake() {
    if (!mRect) mRect = engine::Ref<engine::Node>(node());
    IsCanMove = false;
}

void FocusScrollViewItem::Start() {
    if (!mView) {
        // A view set beforehand skips this block, so mViewRect must then be set along with it, or
        // UpdatePos stops at its warning.
        mView = InParents<engine::ScrollRect>(node()->Parent());
        if (mView) mViewRect = engine::Ref<engine::Node>(mView->node());
    }
    if (!mViewFix) mViewFix = InParents<FocusScrollViewFix>(node()->Parent());
}

void FocusScrollViewItem::UpdatePos() {
    engine::ScrollRect* view = mView.Get();
    engine::Node* cell = mRect.Get();
    engine::Node* viewRect = mViewRect.Get();
    engine::Node* content = view ? view->content.Get() : nullptr;
    if (!view || !cell || !viewRect || !content) {
        engine::Log::Warning("[Focus] " + node()->Name() + " has no scroll view: not scrolled");
        return;
    }
    const engine::Node* fix = mViewFix ? mViewFix->mRect.Get() : nullptr;
    const engine::Vec2 c = content->LocalPosition();
    const engine::Vec2 offset = ScrollIntoViewOffset(
        EdgesOf(*cell, fix), c, viewRect->Size(), content->pivot, view->horizontal, view->vertical);
    offsetX = offset.x;
    offsetY = offset.y;
    // Fixed when focus arrives: later layout changes do not alter it until UpdatePos runs again.
    targetPos = {c.x + offsetX, c.y + offsetY};
    IsCanMove = true;
}

void FocusScrollViewItem::Update() {
    engine::ScrollRect* view = mView.Get();
    engine::Node* content = view ? view->content.Get() : nullptr;
    if (!IsCanMove || !content) return;
    // Each step covers a share of the remaining distance: a delta of 0.02 gives 0.16. The clamp
    // makes a delta of 0.125 or more land on the target instead of overshooting.
    const float t = std::clamp(8.0f * engine::Time::DeltaTime(), 0.0f, 1.0f);
    const engine::Vec2 p = content->LocalPosition();
    content->SetLocalPosition({p.x + (targetPos.x - p.x) * t, p.y + (targetPos.y - p.y) * t});
}

void FocusScrollViewButton::Start() {
    if (!mItem) mItem = InParents<FocusScrollViewItem>(node());
}

void FocusScrollViewButton::OnFocused() {
    FocusItem::OnFocused();
    // Tried again here, as mItem is still empty if focus comes before Start; without a cell the
    // button takes focus but nothing scrolls.
    if (!mItem) mItem = InParents<FocusScrollViewItem>(node());
    if (FocusScrollViewItem* item = mItem.Get()) item->UpdatePos();
}

void FocusScrollViewButton::OnLostFocuse() {
    FocusItem::OnLostFocuse();
    // Stops the easing where it is; otherwise this cell would keep pulling the content while
    // another one moves it elsewhere.
    if (FocusScrollViewItem* item = mItem.Get()) item->IsCanMove = false;
}

FocusItem* FocusScrollViewButton::Search(engine::Vec2 dir, const std::vector<FocusItem*>& list) {
    const FocusScrollViewItem* ownCell = mItem.Get();
    std::vector<SearchCandidate> candidates;
    candidates.reserve(list.size());
    for (FocusItem* c : list) {
        SearchCandidate s;
        s.usable = c && c != this && c->IsActive();
        if (s.usable) {
            s.point = c->GetFocusPos(true) * (1.0f / kPixelsPerUnit);
            s.sameRoot = c->Root.Get() == Root.Get();
            s.name = c->node()->Name();
            if (auto* other = dynamic_cast<FocusScrollViewButton*>(c)) {
                const FocusScrollViewItem* cell = other->mItem.Get();
                if (!cell) {
                    engine::Log::Error("FocusScrollViewButton : " + c->node()->Name() +
                                       " ViewItem is NULL");
                } else if (ownCell && cell->node()->Parent() == ownCell->node()->Parent()) {
                    s.alignedBonus = 1000.0f;
                }
            } else {
                const bool sibling = c->node()->Parent() == node()->Parent();
                const bool child = c->node()->Parent() == node();
                s.alignedBonus = sibling || child ? 1500.0f : 0.0f;
            }
        }
        // Unusable entries are pushed too, so that an index returned by the search is also the
        // index in `list`.
        candidates.push_back(s);
    }
    // Both ends are scaled to the search's units. The minimum cosine of 0.45 admits about 63
    // degrees to each side, and the final false grants the aligned bonus at any distance.
    const int best = SearchDirection(GetFocusPos(true) * (1.0f / kPixelsPerUnit), dir, candidates,
                                     {DisWeight, AngleWeight, RootWeight, 0.45f, false});
    return best < 0 ? nullptr : list[static_cast<size_t>(best)];
}

void FocusOSAItem::Start() {
    if (!scroller) scroller = InParents<engine::RecyclingList>(node()->Parent());
}

void FocusOSAItem::OnFocused() {
    engine::RecyclingList* grid = scroller.Get();
    if (!grid) {
        engine::Log::Warning("[Focus] " + node()->Name() + " has no grid to scroll");
        return;
    }
    grid->SmoothScrollTo(index, 0.15f, 0.5f, 0.0f, {}, false);
    StartRoutine(ScrollAgainNextFrame());
}

engine::Routine FocusOSAItem::ScrollAgainNextFrame() {
    co_await engine::NextFrame();
    // The index is read after the wait, so a cell rebound through UpdateCell meanwhile scrolls to
    // its new item.
    if (engine::RecyclingList* grid = scroller.Get())
        grid->SmoothScrollTo(index, 0.15f, 0.5f, 0.0f, {}, false);
}

}  // namespace kitbase::focus
