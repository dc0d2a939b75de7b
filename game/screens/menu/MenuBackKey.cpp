/*
 * Swallows the back key over any group but the home screen's, closing nothing; with no menu or no
 * group the press passes on.
 */
#include "game/screens/menu/MenuBackKey.h"

#include "client/NativeBackPress.h"
#include "game/screens/home/MainBoard.h"
#include "game/screens/menu/ModMenu.h"

namespace ui {

bool MenuBackKey::OnBack() {
    ModMenu* menu = ModMenu::Ins();
    auto top = menu ? menu->TopGroup() : nullptr;
    if (!top || top == MainBoard::Group) return false;
    gameclient::NativeBackPress::ConsumePress();
    return true;
}

}  // namespace ui
