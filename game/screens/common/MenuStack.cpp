/*
 * Answers two questions about the view stack by reading its pages and their groups, without
 * changing either.
 */
#include "game/screens/common/MenuStack.h"

namespace game {

bool MenuStack::IsDialogShow() {
    MenuStack* menu = Ins();
    auto page = menu ? menu->CurrentPage() : nullptr;
    return page && page->groups.size() > 1;
}

kitbase::ui::UIGroupPtr MenuStack::GroupHolding(const engine::Node* view) const {
    for (const auto& page : Pages()) {
        for (const auto& group : page->groups) {
            for (const auto& item : group->items) {
                // Compares node identity, so a null view would match an item whose instance is
                // empty.
                if (item.instance.Get() == view) return group;
            }
        }
    }
    return nullptr;
}

}  // namespace game
