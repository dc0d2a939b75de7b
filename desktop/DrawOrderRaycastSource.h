#pragma once
// DrawOrderRaycastSource: finds what lies under the pointer from the UI system's draw order,
// topmost first, so window clicks reach the board and its dialogs.

#include "engine/ui/RaycastSource.h"

namespace desktop {

class DrawOrderRaycastSource : public engine::IRaycastSource {
  public:
    void CollectTopmostFirst(engine::Vec2 canvasPoint,
                             std::vector<engine::RaycastCandidate>& out) override;

    // Installs one as the event system's source, with window pixels mapped to canvas units.
    static void Install();
};

}  // namespace desktop
