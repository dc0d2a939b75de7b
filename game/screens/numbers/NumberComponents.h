#pragma once
// Registers the number-pair board's components with the names its templates use.

namespace game::numbers {

void RegisterNumberComponents();

}  // namespace game::numbers
