#pragma once
// The group of the menu stack that holds a node (a dialog closing itself, not whatever is on
// top), or null.

#include "engine/core/Node.h"
#include "framework/ui/stack/UIGroup.h"

namespace ui {

kitbase::ui::UIGroupPtr MenuGroupOf(const engine::Node* node);

}  // namespace ui
