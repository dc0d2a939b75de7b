#pragma once
// Registers the skin and theme screens' components for templates.

namespace game {

void RegisterSkinComponents();

}  // namespace game
