#pragma once
// The account screens: the panel's component, and the account client's calls into the screens
// (tips, busy indicator, panel) installed.

namespace ui {

void RegisterAccountScreens();

}  // namespace ui
