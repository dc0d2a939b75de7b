#pragma once
// ModGuide: the view stack of the tutorial; placed in the first scene.

#include "framework/ui/stack/UIMod.h"

namespace ui {

class ModGuide : public kitbase::ui::UIModOf<ModGuide> {};

}  // namespace ui
