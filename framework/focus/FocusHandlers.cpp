/*
 * Joins key handlers to the FocusManager's lists while they are enabled, and lets the Back, Menu
 * and Home actions end in ClickNode. That function passes a synthetic pointer event straight to
 * the node's click handler. Two further components set their node's active state from the focus
 * mode.
 */
#include "framework/focus/FocusHandlers.h"

#include "engine/assets/FieldTable.h"
#include "engine/core/Node.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/PointerEventData.h"
#include "framework/focus/FocusManager.h"

namespace kitbase::focus {

bool ClickNode(engine::Node* node) {
    if (!node) return false;
    auto* handler = node->GetComponent<engine::IPointerClickHandler>();
    if (!handler) return false;
    engine::PointerEventData data;
    data.pointerPress = engine::Ref<engine::Node>(node);
    data.synthetic = true;
    handler->OnPointerClick(data);
    return true;
}

void FocusCancelItem::DescribeFields(engine::FieldTable<FocusCancelItem>& f) {
    f.Ref("Root", &FocusCancelItem::Root);
}

void FocusCancelItem::OnEnable() {
    FocusManager::Ins()->AddHandler(this);
    StartRoutine(FindRootLater());
}

engine::Routine FocusCancelItem::FindRootLater() {
    // Until this wait is over Root is null, unless it was set beforehand; a set Root is kept.
    co_await engine::WaitFrames(2);
    if (Root) co_return;
    // Starts at the own node, so the nearest root wins; with none found Root stays null.
    for (engine::Node* n = node(); n; n = n->Parent()) {
        if (auto* root = n->GetComponent<FocusRoot>()) {
            Root = engine::Ref<FocusRoot>(root);
            co_return;
        }
    }
}

void FocusCancelItem::OnDisable() {
    // Existing() may return null, and then there is no list to leave.
    if (FocusManager* m = FocusManager::Existing()) m->RemoveHandler(this);
}

void FocusCancelItem::OnBackUp() {
    // Only Back obeys ClickEnable; Menu and Home click regardless.
    if (FocusManager::Ins()->ClickEnable) ClickNode(node());
}

void FocusShieldCancelItem::OnEnable() { FocusManager::Ins()->AddHandler(this); }
void FocusShieldCancelItem::OnDisable() {
    if (FocusManager* m = FocusManager::Existing()) m->RemoveHandler(this);
}

void FocusMenuItem::OnEnable() { FocusManager::Ins()->AddHandler(this); }
void FocusMenuItem::OnDisable() {
    if (FocusManager* m = FocusManager::Existing()) m->RemoveHandler(this);
}
void FocusMenuItem::OnMenu() { ClickNode(node()); }

void FocusHomeItem::OnEnable() { FocusManager::Ins()->AddHandler(this); }
void FocusHomeItem::OnDisable() {
    if (FocusManager* m = FocusManager::Existing()) m->RemoveHandler(this);
}
void FocusHomeItem::OnHome() { ClickNode(node()); }

void EnableOnFocusable::OnEnable() {
    // Read only on enabling, so a later change of the focus mode does not reach the node through
    // this.
    node()->SetActive(FocusManager::Ins()->Enable());
}

void DisableOnFocusable::OnEnable() {
    node()->SetActive(!FocusManager::Ins()->Enable());
}

}  // namespace kitbase::focus
