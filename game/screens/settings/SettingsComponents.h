#pragma once
// The settings family's component types and the questions their templates may ask (ShowByFunc).

namespace ui {

void RegisterSettingsComponents();

}  // namespace ui
