#pragma once
// Registers the start-up, home-screen and ad-widget components for templates.

namespace ui {

void RegisterHomeComponents();

}  // namespace ui
