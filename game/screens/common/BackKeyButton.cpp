/*
 * Turns a back press into a click on the node, but only when a walk up its parents reaches a view
 * in the menu stack's top group.
 */
#include "game/screens/common/BackKeyButton.h"

#include "client/NativeBackPress.h"
#include "engine/core/Node.h"
#include "engine/ui/EventSystem.h"
#include "game/screens/common/MenuStack.h"

namespace game {

bool BackKeyButton::InTopGroup(const engine::Node* node) {
    MenuStack* menu = MenuStack::Ins();
    auto top = menu ? menu->TopGroup() : nullptr;
    if (!top || !node) return false;
    for (const auto& item : top->items) {
        const engine::Node* view = item.instance.Get();
        if (!view || view->IsDestroying()) continue;
        for (const engine::Node* n = node; n; n = n->Parent()) {
            if (n == view) return true;
        }
    }
    return false;
}

bool BackKeyButton::OnBack() {
    // The group test comes first, so a covered view is not clicked; when either test fails, the
    // press stays unconsumed.
    if (!InTopGroup(node()) || !engine::EventSystem::Click(node())) return false;
    // The press worked this control; its release must not ask to quit as well.
    gameclient::NativeBackPress::ConsumePress();
    return true;
}

}  // namespace game
