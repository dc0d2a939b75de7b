#pragma once
// ModPiggyBank: the view stack of the piggy bank; placed in the first scene.

#include "framework/ui/stack/UIMod.h"

namespace ui {

class ModPiggyBank : public kitbase::ui::UIModOf<ModPiggyBank> {};

}  // namespace ui
