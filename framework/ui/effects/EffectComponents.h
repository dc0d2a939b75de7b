#pragma once
// Registers the UI effect components with the template reader.

namespace kitbase::ui {

void RegisterEffectComponents();

}  // namespace kitbase::ui
