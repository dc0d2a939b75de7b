#include "game/screens/common/MenuStack.h"

namespace game {

bool MenuStack::IsDialogShow() {
    MenuStack* menu = Ins();
    auto page = menu ? menu->CurrentPage() : nullptr;
    return page && page->groups.size() > 1;
}

}  // namespace game
