#pragma once
// Registers the game's components with the component registry so templates can name them:
// audio, UI utilities, common widgets (and the screens, as they join).

namespace game {

void RegisterGameComponents();

}  // namespace game
