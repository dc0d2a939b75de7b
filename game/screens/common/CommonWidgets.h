#pragma once
// Registers the common widgets with the component registry, so templates can name them.

namespace ui {

void RegisterCommonWidgets();

}  // namespace ui
