/*
 * Closes the top menu group on a click or the back key. Both paths run StepBack, which acts only
 * if InTopGroup finds the button inside that group and the group is not MainBoard's.
 */
#include "game/screens/home/MenuBackBtn.h"

#include "client/NativeBackPress.h"
#include "engine/assets/FieldTable.h"
#include "engine/core/Node.h"
#include "game/screens/home/MainBoard.h"
#include "game/screens/menu/ModMenu.h"

namespace ui {

bool MenuBackBtn::InTopGroup() const {
    ModMenu* menu = ModMenu::Ins();
    auto top = menu ? menu->TopGroup() : nullptr;
    if (!top || top == MainBoard::Group) return false;
    for (const auto& item : top->items) {
        // Climbs from the button to the root; meeting an item's instance node means the button
        // sits in that item.
        for (const engine::Node* n = node(); n; n = n->Parent()) {
            if (n == item.instance.Get()) return true;
        }
    }
    return false;
}

bool MenuBackBtn::StepBack() {
    if (!InTopGroup()) return false;
    // InTopGroup has already proved that the menu exists.
    ModMenu::Ins()->Back(true);
    return true;
}

void MenuBackBtn::OnPointerClick(engine::PointerEventData& data) {
    (void)data;
    StepBack();
}

bool MenuBackBtn::OnBack() {
    if (!respondToEscapeKey || !StepBack()) return false;
    // The key closed this view; releasing it must not quit the game as well.
    gameclient::NativeBackPress::ConsumePress();
    return true;
}

void MenuBackBtn::DescribeFields(engine::FieldTable<MenuBackBtn>& f) {
    f.Bool("respondToEscapeKey", &MenuBackBtn::respondToEscapeKey);
}

}  // namespace ui
