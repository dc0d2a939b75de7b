/*
 * Takes a control through its life as a focus target. Enabling it, or loading a scene while it is
 * active, starts a routine that holds back list updates, waits two frames, finds a root among the
 * node and its parents and registers the item with the manager. The manager then calls Get to
 * choose where a direction leads and the pointer methods to click. registering_ keeps a second
 * routine from starting during the wait. The first-focus mark, set by an OK press and cleared by a
 * move, tells the manager which item to come back to.
 */
#include "framework/focus/FocusItem.h"

#include "engine/assets/FieldTable.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "framework/focus/FocusHandlers.h"
#include "framework/focus/FocusManager.h"
#include "framework/focus/FocusSearch.h"
#include "framework/ui/util/UGUIGrey.h"

namespace kitbase::focus {

void FocusItem::Awake() {
    if (!Target) Target = engine::Ref<engine::Node>(node());
    // The callback holds a Ref rather than this, so a scene load after the item is gone finds null
    // and does nothing. Registering again adds no second entry, because Register skips an item it
    // already lists.
    engine::Ref<FocusItem> self(this);
    sceneLoadedId_ = engine::SceneManager::SubscribeSceneLoaded([self](const std::string&) {
        if (FocusItem* item = self.Get(); item && item->IsActive()) item->StartRegistration();
    });
}

void FocusItem::OnDestroy() {
    engine::SceneManager::UnsubscribeSceneLoaded(sceneLoadedId_);
}

void FocusItem::OnEnable() {
    StartRegistration();
}

void FocusItem::StartRegistration() {
    // Existing() does not create a manager. An item enabled while there is none, or while it is
    // off, stays unregistered until it is enabled again or a scene loads.
    FocusManager* manager = FocusManager::Existing();
    if (!manager || !manager->Enable() || registering_) return;
    StartRoutine(Registration());
}

engine::Routine FocusItem::Registration() {
    registering_ = true;
    // Holds off re-selection while items are still arriving.
    FocusManager::Ins()->SetCanUpdate(false);
    co_await engine::WaitFrames(2);
    registering_ = false;
    FindRoot();
    FocusManager* manager = FocusManager::Ins();
    if (!Root) {
        engine::Log::Error("[Focus] " + node()->Name() + " has no focus root: not focusable");
        // Register is not reached on this path, so its callback cannot lift the hold set above.
        manager->SetCanUpdate(true);
        co_return;
    }
    manager->Register(Root.Get(), this, [manager] { manager->SetCanUpdate(true); });
}

void FocusItem::OnDisable() {
    FocusManager* manager = FocusManager::Existing();
    if (registering_) {
        // The wait is dropped with the item: the list may update again.
        registering_ = false;
        StopAllRoutines();
        if (manager) manager->SetCanUpdate(true);
    }
    // Root is null if the item was disabled before its wait ended and none was assigned, and then
    // there is nothing to take out.
    if (manager && Root) manager->UnRegister(Root.Get(), this);
}

void FocusItem::FindRoot() {
    if (Root) return;
    // The walk starts at the item's own node, so a root on the same node counts and the nearest
    // one wins. A Root that is already set is kept.
    for (engine::Node* n = node(); n; n = n->Parent()) {
        if (auto* root = n->GetComponent<FocusRoot>()) {
            Root = engine::Ref<FocusRoot>(root);
            return;
        }
    }
}

bool FocusItem::IsActive() const {
    if (auto* image = node()->GetComponent<engine::Image>()) {
        if (!image->raycastTarget || ui::UGUIGrey::IsGrey(image)) return false;
        if (!IgnoreAlpha && image->color.a <= 0.0f) return false;
    }
    // Only a CanvasGroup on this very node is looked at; a transparent group on a parent does not
    // make the item inactive here.
    if (!IgnoreAlpha) {
        if (auto* group = node()->GetComponent<engine::CanvasGroup>(); group && group->alpha <= 0.0f)
            return false;
    }
    return IsActiveAndEnabled() && isActive;
}

engine::Vec2 FocusItem::GetFocusPos(bool ignorePos) const {
    const engine::Node* from = node();
    if (engine::Node* force = ForceFocusPos.Get(); force && force->ActiveSelf() && !ignorePos)
        from = force;
    const auto corners = from->GetWorldCorners();
    // Corners 0 and 2 are opposite, so their average is the middle: (0,0) and (100,40) with an
    // offset of (5,0) give (55,20).
    return {(corners[0].x + corners[2].x) / 2 + OffsetPos.x,
            (corners[0].y + corners[2].y) / 2 + OffsetPos.y};
}

engine::Vec2 FocusItem::DirectionVector(FocusDirType dir) {
    switch (dir) {
        case FocusDirType::Left: return {-1, 0};
        case FocusDirType::Right: return {1, 0};
        case FocusDirType::Up: return {0, 1};
        case FocusDirType::Down: return {0, -1};
    }
    return {};
}

engine::Ref<FocusItem>& FocusItem::Neighbour(FocusDirType dir) {
    switch (dir) {
        case FocusDirType::Left: return Left;
        case FocusDirType::Right: return Right;
        case FocusDirType::Up: return Up;
        case FocusDirType::Down: break;
    }
    return Down;
}

bool FocusItem::Disabled(FocusDirType dir) const {
    switch (dir) {
        case FocusDirType::Left: return DisableLeft;
        case FocusDirType::Right: return DisableRight;
        case FocusDirType::Up: return DisableUp;
        case FocusDirType::Down: return DisableDown;
    }
    // Reached only by a value outside the enum, which then counts as disabled, so Get stays put.
    return true;
}

// Returning this means no move, since the manager's Focus ignores the item that already has the
// focus. An explicit neighbour wins over the search, but only while it is active.
FocusItem* FocusItem::Get(FocusDirType dir, const std::vector<FocusItem*>* list) {
    if (!list || Disabled(dir)) return this;
    if (FocusItem* n = Neighbour(dir).Get(); n && n->IsActive()) {
        ReleaseFirstFocus();
        return n;
    }
    FocusItem* found = Search(DirectionVector(dir), *list);
    ReleaseFirstFocus();
    return found ? found : this;
}

FocusItem* FocusItem::Search(engine::Vec2 dir, const std::vector<FocusItem*>& list) {
    std::vector<SearchCandidate> candidates;
    candidates.reserve(list.size());
    for (FocusItem* c : list) {
        const bool usable = c && c != this && c->IsActive();
        // Unusable entries are still pushed as placeholders, because the index SearchDirection
        // returns is used on list below. Skipping them would select the wrong item.
        SearchCandidate s;
        s.usable = usable;
        if (usable) {
            s.point = c->GetFocusPos(true) * (1.0f / kPixelsPerUnit);
            const bool sibling = c->node()->Parent() == node()->Parent();
            const bool child = c->node()->Parent() == node();
            // Items under the same parent and direct children of this node get the bonus; others
            // get none.
            s.alignedBonus = sibling || child ? 1500.0f : 0.0f;
            s.sameRoot = c->Root.Get() == Root.Get();
            s.name = c->node()->Name();
        }
        candidates.push_back(s);
    }
    const int best = SearchDirection(GetFocusPos(true) * (1.0f / kPixelsPerUnit), dir, candidates,
                                     {DisWeight, AngleWeight, RootWeight, Dot, true});
    return best < 0 ? nullptr : list[static_cast<size_t>(best)];
}

void FocusItem::SendClick() {
    ClickNode(node());
}

void FocusItem::DoPointerClick() {
    FocusManager* manager = FocusManager::Ins();
    // A control a pointer could not press (no hits, grey, hidden) is not pressed by OK either:
    // the focus may rest on one after a re-selection.
    if (IsShowEffect && manager->ClickEnable && IsActive()) SendClick();
    // Runs even when the click was refused, as does the mark below, so a re-selection can come
    // back to this item.
    manager->SetCanUpdate(true);
    TakeFirstFocus();
}

void FocusItem::TakeFirstFocus() {
    FirstFocus = true;
    // FirstFocus is lost with the item, while the key stays in the manager and matches a later
    // item with the same names.
    if (TraceFirstFocus) FocusManager::Ins()->AddFirstFocus(EncodeString());
}

void FocusItem::ReleaseFirstFocus() {
    FirstFocus = false;
    if (TraceFirstFocus) FocusManager::Ins()->RemoveFirstFocus(EncodeString());
}

void FocusItem::OnFocused() {
    if (FocusManager::Ins()->ClickEnable && OnGetFocus) OnGetFocus();
    engine::EventSystem::SetSelected(nullptr);
}

void FocusItem::OnLostFocuse() {
    if (FocusManager::Ins()->ClickEnable && OnLoseFocus) OnLoseFocus();
}

// Built from names alone, so renaming or re-parenting a node changes its key, and items whose four
// names are equal share one.
std::string FocusItem::EncodeString() const {
    const engine::Node* own = node();
    const engine::Node* parent = own->Parent();
    const engine::Node* grand = parent ? parent->Parent() : nullptr;
    std::string key = Root ? Root->node()->Name() : std::string();
    if (grand) key += grand->Name();
    if (parent) key += parent->Name();
    key += own->Name();
    return key;
}

}  // namespace kitbase::focus
