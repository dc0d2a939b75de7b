/*
 * Keeps a stack of pages, each a list of groups, and tells views when they are shown, paused,
 * resumed or closed. Overlay adds a group to the current page; Cover hides that page and starts a
 * new one; the Back methods undo this. Views come from the inherited pool. Handlers may reenter
 * the stack, so groups leave pages_ before their close handlers run, lists are copied before
 * walking, and the current page is looked up again afterwards. No page in pages_ stays empty.
 */
#include "framework/ui/stack/UIStack.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/ui/GraphicRaycaster.h"
#include "framework/util/GetOrAddComponent.h"

namespace kitbase::ui {

namespace {

// A view that is being destroyed no longer exists for the stack.
engine::Node* Live(const engine::Ref<engine::Node>& ins) {
    engine::Node* n = ins.Get();
    return n && !n->IsDestroying() ? n : nullptr;
}

// Every stack component of the live items, copied before any of them is called.
template <class Fn>
void ForEachStackBehaviour(const UIGroup& group, Fn fn) {
    // A handler may change the group's items. The component refs are resolved one at a time, so
    // one destroyed by an earlier handler is skipped.
    const std::vector<UIItem> items = group.items;
    for (const UIItem& item : items) {
        if (!Live(item.instance)) continue;
        for (const auto& ref : item.uiStackBehaviours) {
            if (IUIStackBehaviour* b = ref.Get()) fn(item, *b);
        }
    }
}

// One observer is shared by all stacks, created on first use.
UIStack::ViewObserver& Observer() {
    static UIStack::ViewObserver observer;
    return observer;
}

void Tell(bool opened, const UIItem& item) {
    if (Observer() && item.prefab) Observer()(opened, item.prefab->Name());
}

}  // namespace

void UIStack::SetViewObserver(ViewObserver observer) {
    Observer() = std::move(observer);
}

void UIStack::Awake() {
    UIPool::Awake();
    ThisCanvas = engine::Ref<engine::Canvas>(node()->GetComponent<engine::Canvas>());
    if (!ThisCanvas) {
        engine::Log::Error("UIStack on \"" + node()->Name() +
                           "\" has no Canvas: its views sort from order 0 of the default layer");
    }
}

UIGroupPtr UIStack::TopGroup() const {
    auto page = CurrentPage();
    return page ? page->Top() : nullptr;
}

bool UIStack::Contains(const UIGroup* group) const {
    return PageOf(group) != nullptr;
}

UIPagePtr UIStack::PageOf(const UIGroup* group) const {
    if (!group) return nullptr;
    // Searches from the top page down.
    for (auto it = pages_.rbegin(); it != pages_.rend(); ++it) {
        if ((*it)->Contains(group)) return *it;
    }
    return nullptr;
}

void UIStack::RemovePage(const UIPage* page) {
    pages_.erase(std::remove_if(pages_.begin(), pages_.end(),
                                [page](const UIPagePtr& p) { return p.get() == page; }),
                 pages_.end());
}

// Spawns the views in template order and returns the group without putting it on a page; Overlay
// and Cover do that. An empty list gives a group with no items.
UIGroupPtr UIStack::MakeGroup(const std::vector<Prefab>& prefabs) {
    auto group = std::make_shared<UIGroup>();
    group->stack = engine::Ref<UIStack>(this);
    if (CreateGroupGameObject) {
        engine::Node* g = engine::Node::Create("Group", node());
        // Anchors at opposite corners with a zero sizeDelta make the node fill its parent.
        g->anchorMin = {0.0f, 0.0f};
        g->anchorMax = {1.0f, 1.0f};
        g->pivot = {0.5f, 0.5f};
        g->anchoredPosition = {0.0f, 0.0f};
        g->sizeDelta = {0.0f, 0.0f};
        group->gameObject = engine::Ref<engine::Node>(g);
    }
    try {
        for (const Prefab& prefab : prefabs) {
            if (!prefab) throw UIStackError("UIStack: a view template is missing");
            engine::Node* ins = Spawn(prefab);
            if (!ins) continue;  // its own spawn handler destroyed it
            UIItem item;
            item.prefab = prefab;
            item.instance = engine::Ref<engine::Node>(ins);
            if (engine::Node* g = group->gameObject.Get()) ins->SetParent(g, true);
            if (CreateCanvasPerObject) {
                item.instanceCanvas =
                    engine::Ref<engine::Canvas>(GetOrAddComponent<engine::Canvas>(ins));
                GetOrAddComponent<engine::GraphicRaycaster>(ins);
            }
            for (auto* b : ins->GetComponents<IUIStackBehaviour>()) {
                item.uiStackBehaviours.emplace_back(b);
            }
            Tell(true, item);
            group->items.push_back(std::move(item));
        }
    } catch (...) {
        // Only views already announced as opened are in items, so the observer's opened and closed
        // calls stay paired.
        for (const UIItem& item : group->items) Tell(false, item);
        DespawnGroup(*group, true);  // nothing half-built stays in the scene
        throw;
    }
    OnUIGroupCreated(*group);
    return group;
}

// Each component gets OnUIShow and then, if it also implements IUIShowArgs, OnUIShowArgs, before
// the next component is called. An argument error is rethrown with the template's name in front,
// so the caller can tell which view rejected the arguments.
void UIStack::SendEnterStack(const UIGroup& group, const UIArgs& args) {
    ForEachStackBehaviour(group, [&args](const UIItem& item, IUIStackBehaviour& b) {
        b.OnUIShow(args);
        auto* withArgs = dynamic_cast<IUIShowArgs*>(&b);
        if (!withArgs) return;
        try {
            withArgs->OnUIShowArgs(args);
        } catch (const UIArgsError& e) {
            throw UIArgsError((item.prefab ? item.prefab->Name() : std::string("view")) + ": " +
                              e.what());
        }
    });
}

void UIStack::SendClose(const UIGroup& group) {
    ForEachStackBehaviour(group, [](const UIItem&, IUIStackBehaviour& b) { b.OnUIClose(); });
}

void UIStack::SendPause(const UIGroup& group, bool cover) {
    ForEachStackBehaviour(group,
                          [cover](const UIItem&, IUIStackBehaviour& b) { b.OnUIPause(cover); });
}

void UIStack::SendResume(const UIGroup& group, bool fromCover) {
    ForEachStackBehaviour(
        group, [fromCover](const UIItem&, IUIStackBehaviour& b) { b.OnUIResume(fromCover); });
}

void UIStack::SendPagePause(const UIPage& page, bool cover) {
    const auto groups = page.groups;
    for (const auto& g : groups) SendPause(*g, cover);
}

void UIStack::SendPageResume(const UIPage& page, bool fromCover) {
    const auto groups = page.groups;
    for (const auto& g : groups) SendResume(*g, fromCover);
}

void UIStack::SetPageActive(const UIPage& page, bool active) {
    const auto groups = page.groups;
    for (const auto& g : groups) {
        const std::vector<UIItem> items = g->items;
        for (const UIItem& item : items) {
            if (engine::Node* ins = Live(item.instance)) ins->SetActive(active);
        }
    }
}

void UIStack::DespawnGroup(const UIGroup& group, bool destroy) {
    const std::vector<UIItem> items = group.items;
    // Views kept for reuse are moved back under the pool's node here, so they are no longer
    // children of the Group node when it is destroyed below.
    for (const UIItem& item : items) Despawn(item.instance.Get(), destroy);
    if (engine::Node* g = group.gameObject.Get()) engine::Destroy(g);
}

// The observer is told first, then the views hear OnUIClose while they still exist, and only then
// are they returned or destroyed. The caller must have taken the group off its page already.
void UIStack::CloseGroup(const UIGroup& group, bool destroy) {
    for (const UIItem& item : group.items) Tell(false, item);
    SendClose(group);
    DespawnGroup(group, destroy);
}

UIGroupPtr UIStack::Overlay(const std::vector<Prefab>& prefabs, const UIArgs& args) {
    // The old top is paused before the new views are created, and it stays active because an
    // overlay does not hide it.
    if (UIGroupPtr top = TopGroup()) SendPause(*top, false);
    UIGroupPtr group = MakeGroup(prefabs);
    // The page is pushed only with its first group, so no handler ever sees an empty page.
    if (pages_.empty()) pages_.push_back(std::make_shared<UIPage>());
    pages_.back()->groups.push_back(group);
    // Sorting is set before OnUIShow, so handlers already see the final order of their canvas.
    UpdateCanvasOrder();
    SendEnterStack(*group, args);
    return group;
}

UIGroupPtr UIStack::Cover(const std::vector<Prefab>& prefabs, bool destroyBefore,
                          const UIArgs& args) {
    (void)destroyBefore;
    if (UIPagePtr page = CurrentPage()) {
        SendPagePause(*page, true);
        // Looked up again because a pause handler may have closed or opened something.
        if (UIPagePtr now = CurrentPage()) SetPageActive(*now, false);
    }
    UIGroupPtr group = MakeGroup(prefabs);
    auto page = std::make_shared<UIPage>();
    page->groups.push_back(group);
    pages_.push_back(page);
    UpdateCanvasOrder();
    SendEnterStack(*group, args);
    return group;
}

// Closes the top group. If others remain on the page, the new top resumes with fromCover false; if
// the page is used up, the one below is reactivated and all its groups resume with fromCover true.
void UIStack::Back(bool destroy) {
    UIPagePtr page = CurrentPage();
    if (!page) {
        engine::Log::Error("没有任何界面可以回退");
        return;
    }
    // Relies on pages never being left empty, since back() on an empty list is undefined.
    UIGroupPtr group = page->groups.back();
    page->groups.pop_back();
    const bool pagePopped = page->groups.empty();
    if (pagePopped) RemovePage(page.get());
    // The local pointer keeps the page alive after RemovePage. For a removed page this is null.
    UIGroupPtr newTop = page->Top();
    CloseGroup(*group, destroy);

    if (!pagePopped) {
        // Resumed only if no handler put another group above it meanwhile.
        if (newTop && TopGroup() == newTop) SendResume(*newTop, false);
        UpdateCanvasOrder();
        return;
    }
    UIPagePtr uncovered = CurrentPage();
    if (!uncovered) return;
    // Activated before resuming, so handlers run on visible views; the canvas order follows last
    // because it skips inactive views.
    SetPageActive(*uncovered, true);
    SendPageResume(*uncovered, true);
    UpdateCanvasOrder();
}

// Closes groups from the top until the target is on top; the target itself stays open. Take pages
// [A, B] and [C] with target A: C closes and its page goes, B closes, then the page with A is
// reactivated and resumed.
void UIStack::BackTo(const UIGroupPtr& group, bool destroy) {
    if (pages_.empty()) {
        engine::Log::Error("fail");
        return;
    }
    if (!Contains(group.get())) {
        // Closing everything would leave a blank screen with nothing to press.
        engine::Log::Error("UIStack::BackTo: the group is not on this stack; nothing closed");
        return;
    }
    bool pagePopped = false;
    bool removedSincePop = false;
    while (true) {
        UIPagePtr page = CurrentPage();
        if (!page) return;
        if (!Contains(group.get())) break;  // a handler closed the target itself
        UIGroupPtr top = page->Top();
        if (top == group) break;
        page->groups.pop_back();
        if (page->groups.empty()) {
            RemovePage(page.get());
            pagePopped = true;
            // Only closures on the page where the loop stops count. In that example C resets the
            // flag and B sets it, so A also gets a resume with fromCover false.
            removedSincePop = false;
        } else {
            removedSincePop = true;
        }
        CloseGroup(*top, destroy);
    }
    // Reactivation waits until the loop is done, so pages passed on the way down are closed
    // without being shown again.
    if (pagePopped) {
        if (UIPagePtr uncovered = CurrentPage()) {
            SetPageActive(*uncovered, true);
            SendPageResume(*uncovered, true);
        }
    }
    if (removedSincePop && Contains(group.get())) SendResume(*group, false);
    UpdateCanvasOrder();
}

void UIStack::BackSpecified(const UIGroupPtr& group, bool destroy) {
    // The top group takes the normal path, which resumes whatever lies beneath it.
    if (group && TopGroup() == group) {
        Back(destroy);
        return;
    }
    UIPagePtr page = PageOf(group.get());
    if (!page) {
        // Closing it again would notify components that are already gone.
        engine::Log::Error("UIStack::BackSpecified: the group is not on this stack; ignored");
        return;
    }
    // Below the top, neither the current page nor its top group changes, so nobody is resumed.
    page->groups.remove(group);
    if (page->groups.empty()) RemovePage(page.get());
    CloseGroup(*group, destroy);
    UpdateCanvasOrder();
}

// Numbers the active views of the current page from bottom to top. Covered pages are left alone,
// as their views are inactive. With a base of 5 and a CanvasSortOffset of 10, three views get 5,
// 15 and 25.
void UIStack::UpdateCanvasOrder() {
    if (!CreateCanvasPerObject) return;
    UIPagePtr page = CurrentPage();
    if (!page) return;
    int base = 0;
    int layer = 0;
    if (engine::Canvas* own = ThisCanvas.Get()) {
        base = own->sortingOrder;
        layer = own->sortingLayer;
    }
    int n = 0;
    for (const auto& group : page->groups) {
        for (const UIItem& item : group->items) {
            engine::Node* ins = Live(item.instance);
            // Dead or inactive views take no number, so the rest stay evenly spaced.
            if (!ins || !ins->ActiveSelf()) continue;
            if (engine::Canvas* canvas = item.instanceCanvas.Get()) {
                canvas->overrideSorting = true;
                canvas->sortingLayer = layer;
                canvas->sortingOrder = base + CanvasSortOffset * n;
            }
            ++n;
        }
    }
}

}  // namespace kitbase::ui
