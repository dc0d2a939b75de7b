#pragma once
// What the harness flags use to play like a player: the top dialog of the menu stack, and a
// press on a node through the event system.

#include "engine/core/Node.h"
#include "game/screens/common/MenuStack.h"

namespace desktop {

// The component T on a view of the menu stack's top group, or null.
template <class T>
T* InTopGroup() {
    game::MenuStack* menu = game::MenuStack::Ins();
    auto top = menu ? menu->TopGroup() : nullptr;
    if (!top) return nullptr;
    for (const auto& item : top->items) {
        engine::Node* n = item.instance.Get();
        if (!n || n->IsDestroying()) continue;
        if (auto* c = n->GetComponent<T>()) return c;
    }
    return nullptr;
}

// A click through the event system on root's child at path, as a player's; false when it is
// missing, hidden or takes no click.
bool PressPath(engine::Node* root, const char* path);

// Closes the guide and the rate-us request as a player who only wants to play would (a tap on
// the guide, the rate-us close box); true when one was on top.
bool DismissAsides();

}  // namespace desktop
