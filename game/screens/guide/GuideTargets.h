#pragma once
// GuideTargets: the controls the tutorial's prop steps point at, handed in by the game board
// each time it shows a level: undo (Revert), hint (Tips) and shuffle (Refresh). A target whose
// node is gone, or that was never handed in, reads as none.

#include <vector>

#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "game/screens/guide/GuideTypes.h"

namespace ui {

class GuideTargets {
  public:
    // Revert = targets[0], Tips = targets[1], Refresh = targets[2]; missing entries read none.
    static void InjectGuidePosRect(const std::vector<engine::Ref<engine::Node>>& targets);
    static engine::Node* GetGuideTargetRect(GuideStepType step);
    static void Reset();
};

}  // namespace ui
