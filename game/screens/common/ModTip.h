#pragma once
// ModTip: the view stack that holds the floating tip; placed in the first scene.

#include "framework/ui/stack/UIMod.h"

namespace ui {

class ModTip : public kitbase::ui::UIModOf<ModTip> {};

}  // namespace ui
