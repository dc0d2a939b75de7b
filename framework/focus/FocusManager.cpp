/*
 * Keeps the registered items grouped by root, decides which one has the focus and routes keys to
 * it. Registering or unregistering schedules a list update for the next frame; if updates are
 * allowed then, LateUpdate re-selects once, however many items came or went. Direction keys ask
 * the current item for its successor, and both paths end in Focus, which notifies the old item,
 * the observer, the new item and the hooks in that order. Items and handlers are held by Ref and
 * may vanish at any time, so dead entries are dropped before the lists are used to choose.
 */
#include "framework/focus/FocusManager.h"

#include <algorithm>
#include <utility>

#include "engine/core/Node.h"
#include "engine/core/SceneManager.h"
#include "framework/focus/FocusFinger.h"
#include "framework/focus/FocusHandlers.h"
#include "framework/focus/FocusInputListener.h"

namespace kitbase::focus {

engine::Ref<FocusManager> FocusManager::ins_;
std::function<void(FocusItem*)> FocusManager::observer_;

void FocusManager::SetFocusObserver(std::function<void(FocusItem*)> observer) {
    observer_ = std::move(observer);
}

FocusManager* FocusManager::Ins() {
    // A manager that has been destroyed reads as null here, so the next call builds a new one.
    if (FocusManager* m = ins_.Get()) return m;
    engine::Node* n = engine::Node::Create("FocusManager(AUTO)");
    engine::SceneManager::DontDestroyOnLoad(n);
    auto* manager = n->AddComponent<FocusManager>();
    ins_ = engine::Ref<FocusManager>(manager);
    n->AddComponent<FocusInputListener>();
    return manager;
}

void FocusManager::Awake() {
    // A manager placed in a scene becomes the instance only if there is none yet; a second one
    // leaves the first in place.
    if (!ins_) ins_ = engine::Ref<FocusManager>(this);
}

void FocusManager::OnDestroy() {
    // Only the current instance clears the pointer, so destroying a spare manager does not lose
    // the real one.
    if (ins_.Get() == this) ins_.Reset();
}

void FocusManager::SetEnable(bool on) {
    // The flags and the hook are reset only on the step from off to on; a repeated call with true
    // changes nothing. OnGetFocus is overwritten here, so a custom hook has to be set afterwards.
    if (on && !enabled_) {
        if (OnLoseFocus) OnLoseFocus();
        ClickEnable = BackEnable = canUpdate_ = true;
        // The listener calls HandleKey, which answers only while on: switching on again
        // never routes a key twice.
        OnGetFocus = [](FocusItem* item) {
            if (FocusFinger* finger = FocusFinger::Ins()) finger->SetData(item);
        };
    }
    enabled_ = on;
}

FocusContainer* FocusManager::ContainerOf(const FocusRoot* root) {
    for (FocusContainer& c : containers_)
        if (c.Root.Get() == root) return &c;
    return nullptr;
}

void FocusManager::Register(FocusRoot* root, FocusItem* item, const std::function<void()>& onDone) {
    if (!enabled_) return;
    FocusContainer* c = ContainerOf(root);
    if (!c) {
        containers_.push_back({engine::Ref<FocusRoot>(root), {}});
        // Taken after push_back, which may move the whole vector.
        c = &containers_.back();
    }
    if (item && std::none_of(c->Items.begin(), c->Items.end(),
                             [&](const engine::Ref<FocusItem>& r) { return r.Get() == item; }))
        c->Items.emplace_back(item);
    // The callback may allow updates again. It has to run before the routine below reads
    // canUpdate_ in the next frame, or the request would be lost.
    if (onDone) onDone();
    StartRoutine(UpdateListLater());
}

void FocusManager::UnRegister(FocusRoot* root, FocusItem* item) {
    if (!enabled_) return;
    if (FocusContainer* c = ContainerOf(root)) {
        std::erase_if(c->Items, [&](const engine::Ref<FocusItem>& r) { return r.Get() == item; });
        // Drops a root with its last item, so an empty container cannot win the priority
        // comparison.
        if (c->Items.empty())
            std::erase_if(containers_, [&](const FocusContainer& k) { return &k == c; });
    }
    StartRoutine(UpdateListLater());
}

engine::Routine FocusManager::UpdateListLater() {
    co_await engine::NextFrame();
    OnUpdateList();
}

void FocusManager::Prune() {
    for (FocusContainer& c : containers_)
        std::erase_if(c.Items, [](const engine::Ref<FocusItem>& r) { return !r; });
    std::erase_if(containers_,
                  [](const FocusContainer& c) { return !c.Root || c.Items.empty(); });
}

// Picks the highest PriorityLevel, and >= lets the later container win a tie: levels 0, 2, 2 give
// the third. Prune runs first, so Root can be dereferenced. The result points into containers_ and
// is valid only until that vector changes.
const FocusContainer* FocusManager::LastFocusContainer() {
    Prune();
    const FocusContainer* kept = nullptr;
    for (const FocusContainer& c : containers_)
        if (!kept || c.Root->PriorityLevel >= kept->Root->PriorityLevel) kept = &c;
    return kept;
}

std::vector<FocusItem*> FocusManager::ItemsOfLayer(int layer) const {
    std::vector<FocusItem*> out;
    for (const FocusContainer& c : containers_) {
        if (!c.Root || c.Root->RootLayer != layer) continue;
        for (const auto& item : c.Items)
            if (item) out.push_back(item.Get());
    }
    return out;
}

std::vector<FocusItem*> FocusManager::LastFocusItems() {
    const FocusContainer* c = LastFocusContainer();
    if (!c) return {};
    // Layer 0 or a priority above 0 keeps the choice within this one root. Otherwise the roots
    // that share the layer are pooled, so two roots on layer 3 with priority 0 offer their items
    // together.
    if (c->Root->RootLayer == 0 || c->Root->PriorityLevel > 0) {
        std::vector<FocusItem*> out;
        for (const auto& item : c->Items)
            if (item) out.push_back(item.Get());
        return out;
    }
    return ItemsOfLayer(c->Root->RootLayer);
}

std::vector<FocusItem*> FocusManager::CurrentFocusItems() {
    FocusItem* current = current_.Get();
    if (!current) return {};
    Prune();
    FocusRoot* root = current->Root.Get();
    // Unlike the list for re-selection, this one follows the current item's root and ignores
    // priorities: a non-zero layer pools its roots, layer 0 stays within the one root.
    if (root && root->RootLayer != 0) return ItemsOfLayer(root->RootLayer);
    std::vector<FocusItem*> out;
    for (const FocusContainer& c : containers_) {
        if (c.Root.Get() != root) continue;
        for (const auto& item : c.Items)
            if (item) out.push_back(item.Get());
    }
    return out;
}

void FocusManager::LateUpdate() {
    if (!needUpdate_) return;
    // Cleared before the call, so a request raised by a focus callback during Reselect is kept for
    // the next frame.
    needUpdate_ = false;
    Reselect();
}

void FocusManager::Reselect() {
    const std::vector<FocusItem*> items = containers_.empty() ? std::vector<FocusItem*>{}
                                                              : LastFocusItems();
    if (items.empty()) {
        Focus(nullptr);
        return;
    }
    FocusItem* chosen = nullptr;
    // The order is: an active item with ForceFirstFocus, the current item if still listed, an
    // active item with a first-focus mark or remembered key, then the first in the list. A forced
    // item therefore takes the focus even from a current one that is still valid.
    for (FocusItem* item : items)
        if (item->IsActive() && item->ForceFirstFocus) {
            chosen = item;
            break;
        }
    // Only membership counts here, not IsActive, so the focus stays on a listed item that has
    // turned grey or hidden.
    if (!chosen && std::find(items.begin(), items.end(), current_.Get()) != items.end())
        chosen = current_.Get();
    if (!chosen) {
        for (FocusItem* item : items)
            if (item->IsActive() && (item->FirstFocus || ContainsFirstFocus(item->EncodeString()))) {
                chosen = item;
                break;
            }
    }
    if (!chosen) chosen = items.front();
    // Set before Focus, so the hook that hands the item to the finger already sees the new value.
    chosen->UseLerpEffect = false;
    Focus(chosen);
}

void FocusManager::Focus(FocusItem* item) {
    // Makes a repeated request silent: no lost or gained callbacks run when the item already has
    // the focus.
    if (item == current_.Get()) return;
    if (FocusItem* old = current_.Get()) old->OnLostFocuse();
    // Changed before the observer and OnFocused run, so code called from them already sees the new
    // item as current.
    current_ = engine::Ref<FocusItem>(item);
    if (observer_) observer_(item);
    if (item) {
        item->OnFocused();
        if (OnGetFocus) OnGetFocus(item);
    } else if (OnLoseFocus) {
        OnLoseFocus();
    }
}

void FocusManager::FocusDelayed(FocusItem* item) {
    // The flag remembers whether an item was passed, because after the wait a vanished item and a
    // deliberate null look the same.
    StartRoutine(FocusLater(engine::Ref<FocusItem>(item), item != nullptr));
}

engine::Routine FocusManager::FocusLater(engine::Ref<FocusItem> item, bool given) {
    // Longer than the two-frame registration wait and the list update one frame after it, so items
    // enabled together with this call can settle first.
    co_await engine::WaitFrames(4);
    FocusItem* current = current_.Get();
    FocusItem* target = item.Get();
    if (given && !target) co_return;  // gone in the meantime
    // If the focus has meanwhile gone to an item under another root, the delayed request gives
    // way.
    if (current && target && current->Root.Get() != target->Root.Get()) co_return;
    Focus(target);
}

void FocusManager::AddFirstFocus(const std::string& key) {
    if (!ContainsFirstFocus(key)) firstFocusItems_.push_back(key);
}

void FocusManager::RemoveFirstFocus(const std::string& key) {
    std::erase(firstFocusItems_, key);
}

bool FocusManager::ContainsFirstFocus(const std::string& key) const {
    return std::find(firstFocusItems_.begin(), firstFocusItems_.end(), key) !=
           firstFocusItems_.end();
}

template <class T>
static T* LastLive(std::vector<engine::Ref<T>>& list) {
    // Dead entries are dropped first, so when the newest handler vanishes the one added before it
    // takes over.
    std::erase_if(list, [](const engine::Ref<T>& r) { return !r; });
    return list.empty() ? nullptr : list.back().Get();
}

void FocusManager::AddHandler(FocusCancelItem* item) { cancelItems_.emplace_back(item); }
void FocusManager::AddHandler(FocusShieldCancelItem* item) { shieldItems_.emplace_back(item); }
void FocusManager::AddHandler(FocusMenuItem* item) { menuItems_.emplace_back(item); }
void FocusManager::AddHandler(FocusHomeItem* item) { homeItems_.emplace_back(item); }

// The caller need not say which kind it is: all four lists are checked, and dead entries go at the
// same time.
void FocusManager::RemoveHandler(const engine::Behaviour* item) {
    const auto same = [item](const auto& r) { return !r || r.Get() == item; };
    std::erase_if(cancelItems_, same);
    std::erase_if(shieldItems_, same);
    std::erase_if(menuItems_, same);
    std::erase_if(homeItems_, same);
}

void FocusManager::Back(bool down) {
    FocusCancelItem* cancel = LastLive(cancelItems_);
    if (!cancel) return;
    const bool shielded = std::any_of(shieldItems_.begin(), shieldItems_.end(), [](const auto& r) {
        return r && r->IsActiveAndEnabled();
    });
    // While a shield is enabled, Back reaches the cancel handler only if it belongs to the root
    // with the top priority. With the handler under root A and root B on top, the key is dropped.
    if (shielded) {
        const FocusContainer* last = LastFocusContainer();
        if (!last || cancel->Root.Get() != last->Root.Get()) return;
    }
    if (down)
        cancel->OnBackDown();
    else
        cancel->OnBackUp();
}

void FocusManager::HandleKey(FocusKey key) {
    if (!enabled_) return;
    FocusItem* current = current_.Get();
    const auto move = [&](FocusDirType dir) {
        // With nothing focused, a direction asks for a re-selection instead of a move, and only if
        // updates are allowed.
        if (!current) {
            needUpdate_ = canUpdate_;
            return;
        }
        // Built afresh for each key press, since items may have come or gone since the last one.
        const std::vector<FocusItem*> list = CurrentFocusItems();
        Focus(current->Get(dir, &list));
    };
    switch (key) {
        case FocusKey::PointerDown:
            if (current) current->OnPointerDown();
            break;
        case FocusKey::PointerUp:
            if (current) current->OnPointerUp();
            break;
        case FocusKey::BackDown: Back(true); break;
        case FocusKey::BackUp: Back(false); break;
        case FocusKey::Menu:
            if (FocusMenuItem* m = LastLive(menuItems_)) m->OnMenu();
            break;
        case FocusKey::Home:
            if (FocusHomeItem* h = LastLive(homeItems_)) h->OnHome();
            break;
        case FocusKey::Left: move(FocusDirType::Left); break;
        case FocusKey::Right: move(FocusDirType::Right); break;
        case FocusKey::Up: move(FocusDirType::Up); break;
        case FocusKey::Down: move(FocusDirType::Down); break;
    }
}

}  // namespace kitbase::focus
