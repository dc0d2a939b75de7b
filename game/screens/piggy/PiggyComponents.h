#pragma once
// Registers the piggy bank's components for templates.

namespace game {

void RegisterPiggyComponents();

}  // namespace game
