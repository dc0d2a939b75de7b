/*
 * Overlays a dialog's template on the menu stack together with a dim layer, and later takes that
 * same group off again. Open turns a missing stack or a thrown exception into a logged null. Close
 * finds its group by searching the stack for this dialog's node, and closing_ blocks repeats until
 * the next show resets it.
 */
#include "game/screens/settings/InfoDialog.h"

#include <exception>
#include <vector>

#include "engine/core/Log.h"
#include "game/screens/common/MenuStack.h"

namespace ui {

kitbase::ui::UIGroupPtr InfoDialog::Open(const std::string& path, const kitbase::ui::UIArgs& args,
                                         const std::string& dimLayer) {
    game::MenuStack* menu = game::MenuStack::Ins();
    if (!menu) {
        engine::Log::Error("[Dialog] no menu stack for " + path);
        return nullptr;
    }
    try {
        return menu->Overlay(std::vector<std::string>{dimLayer, path}, args);
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("[Dialog] ") + e.what());
        return nullptr;
    }
}

void InfoDialog::OnUIShow(const kitbase::ui::UIArgs& args) {
    UIBehaviour::OnUIShow(args);
    closing_ = false;
}

namespace {

// The menu stack's group that holds node, or null.
kitbase::ui::UIGroupPtr GroupOf(const engine::Node* node) {
    game::MenuStack* menu = game::MenuStack::Ins();
    if (!menu || !node) return nullptr;
    for (const auto& page : menu->Pages()) {
        for (const auto& group : page->groups) {
            for (const auto& item : group->items) {
                if (item.instance.Get() == node) return group;
            }
        }
    }
    return nullptr;
}

}  // namespace

void InfoDialog::Close() {
    if (closing_) return;
    if (auto group = GroupOf(node())) {
        // Set only once a group is found, so a Close that finds none can be tried again, and set
        // before BackThis so that a nested call returns at once.
        closing_ = true;
        group->BackThis();
    }
}

}  // namespace ui
