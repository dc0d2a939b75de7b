/*
 * Lets a group close itself through its stack, while that exists.
 */
#include "framework/ui/stack/UIGroup.h"

#include "framework/ui/stack/UIStack.h"

namespace kitbase::ui {

void UIGroup::BackThis() {
    if (UIStack* owner = stack.Get()) owner->BackSpecified(shared_from_this(), true);
}

}  // namespace kitbase::ui
