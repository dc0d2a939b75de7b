/*
 * Lays out a counted list as lines along the scroll axis and keeps template instances only for the
 * lines near the view. The geometry helpers turn the count, item size and scroll position into
 * line numbers; UpdateVisibleItems uses them to retire nodes into spare_, take replacements from
 * there and then run the binder. Scroll notifications and LateUpdate both lead to UpdateVisible,
 * which afterwards reports a changed page. Awake must have found the ScrollRect before items can
 * appear. With paging on, the end of a drag turns the ScrollRect's velocity into a glide to a
 * line.
 */
#include "engine/ui/RecyclingList.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>

#include "engine/assets/FieldTable.h"
#include "engine/assets/Template.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/ui/ScrollRect.h"

namespace engine {
namespace {

float Of(Vec2 v, int axis) {
    return axis == 0 ? v.x : v.y;
}

}  // namespace

// --- Geometry ---

ScrollRect* RecyclingList::Scroll() const {
    return scroll_.Get();
}

Node* RecyclingList::Content() const {
    ScrollRect* s = Scroll();
    return s ? s->content.Get() : nullptr;
}

// Never below 1, so Stride stays positive and can be divided by even when itemSize is zero.
float RecyclingList::ItemLength() const {
    return std::max(1.0f, Of(itemSize, Axis()));
}

float RecyclingList::Stride() const {
    return ItemLength() + std::max(0.0f, Of(spacing, Axis()));
}

// Rounds up, so a partly filled last line counts: 7 items in 3 columns give (7 + 2) / 3 = 3 lines.
int RecyclingList::LineCount() const {
    const int perLine = std::max(1, columns);
    return (count_ + perLine - 1) / perLine;
}

// No gap follows the last line: 3 lines of 100 with spacing 10 take 3 * 110 - 10 = 320.
float RecyclingList::ContentLength() const {
    const int lines = LineCount();
    return lines == 0 ? 0.0f : lines * Stride() - std::max(0.0f, Of(spacing, Axis()));
}

float RecyclingList::ViewLength() const {
    ScrollRect* s = Scroll();
    Node* vp = s ? s->ViewportNode() : nullptr;
    return vp ? Of(vp->GetRect().Size(), Axis()) : 0.0f;
}

float RecyclingList::MaxScroll() const {
    return std::max(0.0f, ContentLength() - ViewLength());
}

// Grows toward later lines on both axes. A vertical content moves up (y rises) to show them, a
// horizontal one moves left (x falls), hence the minus sign.
float RecyclingList::ScrollPosition() const {
    const Node* c = Content();
    if (!c) return 0.0f;
    return vertical ? c->anchoredPosition.y : -c->anchoredPosition.x;
}

// The inverse of ScrollPosition; the coordinate across the scroll axis keeps its present value.
Vec2 RecyclingList::AnchoredFor(float scrollPosition) const {
    const Node* c = Content();
    const Vec2 now = c ? c->anchoredPosition : Vec2{};
    return vertical ? Vec2{now.x, scrollPosition} : Vec2{-scrollPosition, now.y};
}

// Example with one column, items of 100, spacing 10 and a view of 400: centring item 2 (offset and
// pivot 0.5) gives 220 + 50 - 200 = 70. An index out of range is taken as the nearest item, and
// the result stays within 0..MaxScroll, so items near the ends may not reach the wanted spot.
float RecyclingList::LineStart(int index, float normalizedOffset, float itemPivot) const {
    const int perLine = std::max(1, columns);
    const int line = std::clamp(index, 0, std::max(0, count_ - 1)) / perLine;
    const float target =
        line * Stride() + itemPivot * ItemLength() - normalizedOffset * ViewLength();
    return std::clamp(target, 0.0f, MaxScroll());
}

int RecyclingList::CurrentPage() const {
    const int lines = LineCount();
    if (lines == 0) return -1;
    const float middle = ScrollPosition() + ViewLength() * 0.5f;
    // The gap after a line belongs to that line. The clamp keeps an elastic pull past either end
    // on a real line.
    return std::clamp(static_cast<int>(std::floor(middle / Stride())), 0, lines - 1);
}

int RecyclingList::MiddleIndex() const {
    const int page = CurrentPage();
    return page < 0 ? -1 : page * std::max(1, columns);
}

// Pins the content to the start edge and stretches it across the view, so anchoredPosition along
// the axis is the scroll distance that ScrollPosition reads.
void RecyclingList::ConfigureContent() {
    // The scroll axis follows `vertical` as it is now: code may set it after Awake.
    if (ScrollRect* s = Scroll()) {
        s->horizontal = !vertical;
        s->vertical = vertical;
    }
    Node* c = Content();
    if (!c) return;
    const float length = ContentLength();
    if (vertical) {
        c->anchorMin = {0.0f, 1.0f};
        c->anchorMax = {1.0f, 1.0f};
        c->pivot = {0.5f, 1.0f};
        c->sizeDelta = {0.0f, length};
    } else {
        c->anchorMin = {0.0f, 0.0f};
        c->anchorMax = {0.0f, 1.0f};
        c->pivot = {0.0f, 0.5f};
        c->sizeDelta = {length, 0.0f};
    }
}

// Centres the block of columns across the content. With a content width of 1000 and 3 columns of
// 200 spaced by 20, the block is 640 wide and starts at 180, so slot 1 has its centre at 180 + 220
// + 100 = 500. A short last line keeps the same columns instead of being centred by itself.
// Offsets down are negative because the anchor is the top-left corner.
void RecyclingList::Place(Node* item, int index) const {
    const int perLine = std::max(1, columns);
    const int line = index / perLine;
    const int slot = index % perLine;
    const Node* c = Content();
    const Vec2 contentSize = c ? c->Size() : Vec2{};
    item->anchorMin = item->anchorMax = {0.0f, 1.0f};
    item->pivot = {0.5f, 0.5f};
    item->sizeDelta = itemSize;
    if (vertical) {
        const float across = perLine * itemSize.x + (perLine - 1) * spacing.x;
        const float start = (contentSize.x - across) * 0.5f;
        item->anchoredPosition = {start + slot * (itemSize.x + spacing.x) + itemSize.x * 0.5f,
                                  -(line * Stride() + itemSize.y * 0.5f)};
    } else {
        const float across = perLine * itemSize.y + (perLine - 1) * spacing.y;
        const float start = (contentSize.y - across) * 0.5f;
        item->anchoredPosition = {line * Stride() + itemSize.x * 0.5f,
                                  -(start + slot * (itemSize.y + spacing.y) + itemSize.y * 0.5f)};
    }
}

// --- Items ---

void RecyclingList::Bind(int index, Node* item) {
    if (!binder_) return;
    Binder binder = binder_;  // the binder may replace itself
    // A std::exception from one bind is logged and goes no further, so the remaining items are
    // still bound.
    try {
        binder(index, item);
    } catch (const std::exception& e) {
        Log::Error(std::string("[UI] RecyclingList bind threw: ") + e.what());
    }
}

// Prefers a retired node to a new instance. Spares destroyed in the meantime are dropped on the
// way, and the Ref is tested again after SetActive because activation can run code that destroys
// the node. Null means no item can be had now.
Node* RecyclingList::Obtain() {
    while (!spare_.empty()) {
        Ref<Node> spare = spare_.back();
        spare_.pop_back();
        if (Node* n = spare.Get(); n && !n->IsDestroying()) {
            n->SetActive(true);
            if (spare) return n;
        }
    }
    Node* c = Content();
    if (!itemTemplate || !c || templateBroken_) return nullptr;
    try {
        Node* n = itemTemplate->Instantiate(c);
        ++instances_;
        return n;
    } catch (const std::exception& e) {
        templateBroken_ = true;
        Log::Error(std::string("[UI] RecyclingList cannot instance its item: ") + e.what());
        return nullptr;
    }
}

void RecyclingList::UpdateVisibleItems(bool rebindAll) {
    if (!Content()) return;
    const int perLine = std::max(1, columns);
    int first = 0;
    int end = 0;  // one past the last visible index
    if (count_ > 0) {
        const float pos = ScrollPosition();
        const int lines = LineCount();
        // First line whose end lies past the view's start, and last line whose start lies before
        // the view's end. With items of 100, spacing 10, a view of 300 and position 110: floor(10
        // / 110) + 1 = 1 and ceil(410 / 110) - 1 = 3. A line that merely touches the edge is left
        // out.
        int firstLine = static_cast<int>(std::floor((pos - ItemLength()) / Stride())) + 1;
        int lastLine = static_cast<int>(std::ceil((pos + ViewLength()) / Stride())) - 1;
        firstLine -= std::max(0, keptLines);
        lastLine += std::max(0, keptLines);
        // Pulled far past an end, the range still holds one line.
        firstLine = std::clamp(firstLine, 0, lines - 1);
        lastLine = std::clamp(lastLine, firstLine, lines - 1);
        first = firstLine * perLine;
        end = std::min(count_, (lastLine + 1) * perLine);
    }

    // Out of view (or gone): back to the spares.
    std::vector<Item> kept;
    // Retiring comes before obtaining, so nodes that leave the view serve the lines that enter it
    // in the same pass. A destroyed node is dropped, which makes its index count as missing below.
    for (Item& item : visible_) {
        Node* n = item.node.Get();
        if (!n || n->IsDestroying()) continue;
        if (item.index >= first && item.index < end) {
            kept.push_back(item);
        } else {
            n->SetActive(false);
            spare_.push_back(item.node);
        }
    }
    visible_ = std::move(kept);

    std::vector<int> fresh;
    for (int i = first; i < end; ++i) {
        const bool shown = std::any_of(visible_.begin(), visible_.end(),
                                       [i](const Item& it) { return it.index == i; });
        if (!shown) fresh.push_back(i);
    }
    // A copy, because a binder may call back into the list and change visible_ during the loop. A
    // full rebind also puts the kept items back on their grid places.
    std::vector<Item> toBind = rebindAll ? visible_ : std::vector<Item>{};
    for (int i : fresh) {
        Node* n = Obtain();
        // The indices left over stay missing from visible_ and are tried again on the next update.
        if (!n) break;
        Place(n, i);
        visible_.push_back({i, Ref<Node>(n)});
        toBind.push_back(visible_.back());
    }
    // Binding waits until the new nodes are listed, so a binder can already find its neighbours
    // through ItemAt.
    for (Item& item : toBind) {
        if (Node* n = item.node.Get()) {
            Place(n, item.index);
            Bind(item.index, n);
        }
    }
}

void RecyclingList::ReportPage() {
    const int page = CurrentPage();
    if (page == lastPage_) return;
    // Stored before the event, so a listener that calls back into the list does not trigger the
    // same report again. An empty list records -1 silently, and the next filled layout then
    // reports its page.
    lastPage_ = page;
    if (page >= 0) onPageChanged.Invoke(page);
}

void RecyclingList::UpdateVisible() {
    // Binders run inside the update and may destroy the list; the page is reported only if it
    // still exists.
    Ref<RecyclingList> self(this);
    UpdateVisibleItems(false);
    if (self) ReportPage();
}

// --- Public operations ---

void RecyclingList::SetBinder(Binder binder) {
    binder_ = std::move(binder);
}

// Old instances cannot serve the new template, so both visible and spare nodes go. With visible_
// empty, the update treats the whole range as missing and instances it anew; clearing
// templateBroken_ lets Obtain try again.
void RecyclingList::SetItemTemplate(std::shared_ptr<const Template> t) {
    for (Item& item : visible_) {
        if (Node* n = item.node.Get()) Destroy(n);
    }
    for (auto& spare : spare_) {
        if (Node* n = spare.Get()) Destroy(n);
    }
    visible_.clear();
    spare_.clear();
    itemTemplate = std::move(t);
    templateBroken_ = false;
    UpdateVisible();
}

void RecyclingList::SetCount(int count) {
    count_ = std::max(0, count);
    // The content is resized first because a clamped ScrollRect limits the move below by the
    // content's actual bounds. Going from 20 to 5 items of 100 in a view of 300 brings position
    // 900 back to 200.
    ConfigureContent();
    if (ScrollRect* s = Scroll()) {
        const float pos = std::clamp(ScrollPosition(), 0.0f, MaxScroll());
        if (pos != ScrollPosition()) s->SetContentPosition(AnchoredFor(pos));
        s->StopMovement();
    }
    Ref<RecyclingList> self(this);
    UpdateVisibleItems(true);
    if (self) ReportPage();
}

void RecyclingList::Refresh() {
    Ref<RecyclingList> self(this);
    UpdateVisibleItems(true);
    if (self) ReportPage();
}

void RecyclingList::RefreshItem(int index) {
    if (Node* n = ItemAt(index)) Bind(index, n);
}

void RecyclingList::ScrollTo(int index, float normalizedOffset, float itemPivot) {
    ScrollRect* s = Scroll();
    if (!s || count_ == 0) return;
    // The move comes first, so the update instances the items at the new place and ItemAt(index)
    // can answer on return.
    s->SetContentPosition(AnchoredFor(LineStart(index, normalizedOffset, itemPivot)));
    UpdateVisible();
}

bool RecyclingList::SmoothScrollTo(int index, float duration, float normalizedOffset,
                                   float itemPivot, std::function<void(float)> onProgress,
                                   bool overrideRunning) {
    ScrollRect* s = Scroll();
    if (!s || count_ == 0) return false;
    if (s->IsAnimating() && !overrideRunning) return false;
    s->AnimateTo(AnchoredFor(LineStart(index, normalizedOffset, itemPivot)), duration,
                 std::move(onProgress));
    // Needed for a duration of zero or less, where AnimateTo has already jumped to the target.
    UpdateVisible();
    return true;
}

void RecyclingList::ScrollToPage(int line, bool animated) {
    const int index = std::clamp(line, 0, std::max(0, LineCount() - 1)) * std::max(1, columns);
    if (animated) {
        SmoothScrollTo(index, snapDuration);
    } else {
        ScrollTo(index);
    }
}

Node* RecyclingList::ItemAt(int index) const {
    for (const Item& item : visible_) {
        if (item.index == index) return item.node.Get();
    }
    return nullptr;
}

int RecyclingList::VisibleCount() const {
    return static_cast<int>(std::count_if(visible_.begin(), visible_.end(),
                                          [](const Item& it) { return it.node.Get() != nullptr; }));
}

// --- Paging ---

void RecyclingList::OnBeginDrag(PointerEventData&) {
    dragStartPage_ = std::max(0, CurrentPage());
}

void RecyclingList::OnEndDrag(PointerEventData&) {
    ScrollRect* s = Scroll();
    if (!paged || !s || count_ == 0) return;
    // Positive means toward later lines on both axes. ScrollRect::OnEndDrag leaves the velocity
    // alone, so it can be read whichever handler runs first.
    const float speed = vertical ? s->Velocity().y : -s->Velocity().x;
    int target = CurrentPage();
    // A flick adds a line only when the drag has not already moved that way. Starting on page 2, a
    // forward flick with page 2 still in the middle goes to 3; if page 3 is already there, it
    // stays the target.
    if (speed >= flickSpeed && target <= dragStartPage_) target = dragStartPage_ + 1;
    if (speed <= -flickSpeed && target >= dragStartPage_) target = dragStartPage_ - 1;
    ScrollToPage(target, true);
}

// --- Lifecycle ---

void RecyclingList::Awake() {
    scroll_ = node()->GetComponent<ScrollRect>();
    if (!scroll_) {
        Log::Error("[UI] RecyclingList on \"" + node()->Name() + "\" needs a ScrollRect there");
        return;
    }
    ConfigureContent();
}

void RecyclingList::OnEnable() {
    if (ScrollRect* s = Scroll()) {
        // Lets the items follow in the same call that moved the content, whichever component's
        // LateUpdate runs first. The listener captures this, so OnDisable has to remove it.
        scrollListener_ = s->onValueChanged.AddListener([this](Vec2) { UpdateVisible(); });
    }
}

void RecyclingList::OnDisable() {
    if (ScrollRect* s = Scroll()) s->onValueChanged.RemoveListener(scrollListener_);
    scrollListener_ = 0;
}

void RecyclingList::LateUpdate() {
    UpdateVisible();
}

// The count and the binder are not among the fields: a list from a template stays empty until code
// calls SetCount.
void RecyclingList::DescribeFields(engine::FieldTable<RecyclingList>& f) {
    f.Field("itemTemplate", &RecyclingList::itemTemplate);
    f.Vec2("itemSize", &RecyclingList::itemSize);
    f.Vec2("spacing", &RecyclingList::spacing);
    f.Int("columns", &RecyclingList::columns);
    f.Bool("vertical", &RecyclingList::vertical);
    f.Bool("paged", &RecyclingList::paged);
    f.Int("keptLines", &RecyclingList::keptLines);
    f.Float("snapDuration", &RecyclingList::snapDuration);
    f.Float("flickSpeed", &RecyclingList::flickSpeed);
    f.Event("onPageChanged", &RecyclingList::onPageChanged);
}

}  // namespace engine
