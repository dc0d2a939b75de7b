#pragma once
// BackKeyButton: the back key (Escape) presses the button on its node, as a click would, while
// the view it sits in belongs to the top group of the menu stack. Placed on a view's close,
// back or resume control (and on the board's pause button), so one press works exactly one
// control of the view in front, and the press does not also quit the game.

#include "engine/core/Behaviour.h"
#include "engine/ui/EventHandlers.h"

namespace game {

class BackKeyButton : public engine::Behaviour, public engine::IBackHandler {
  public:
    bool OnBack() override;

    // Whether node lies in a view of the menu stack's top group.
    static bool InTopGroup(const engine::Node* node);
};

}  // namespace game
