/*
 * Finds the menu group a node belongs to by climbing its parents until one is the instance of a
 * group's item.
 */
#include "game/screens/menu/MenuGroups.h"

#include "game/screens/menu/ModMenu.h"

namespace ui {

kitbase::ui::UIGroupPtr MenuGroupOf(const engine::Node* node) {
    ModMenu* menu = ModMenu::Ins();
    if (!menu || !node) return nullptr;
    for (const auto& page : menu->Pages()) {
        for (const auto& group : page->groups) {
            for (const auto& item : group->items) {
                for (const engine::Node* n = node; n; n = n->Parent()) {
                    if (n == item.instance.Get()) return group;
                }
            }
        }
    }
    // Null means no menu, no node or a node outside every group, so callers test the result.
    return nullptr;
}

}  // namespace ui
