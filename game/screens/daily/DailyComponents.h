#pragma once
// The components of the daily screens (sign-in, lucky spin), registered for their templates.

namespace ui {

// Registers them and lets the sign-in service open its dialog from the home screen.
void RegisterDailyComponents();

}  // namespace ui
