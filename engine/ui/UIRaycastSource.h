#pragma once
// UIRaycastSource: the drawing side's answer to the EventSystem (RaycastSource.h). It walks the
// UI system's draw order from the top down and hands over every graphic whose shape contains the
// point and whose mask clip lets the point through, with the flags of the canvas and groups above
// it. The order is rebuilt on every call, so a node a handler opened or moved earlier in the same
// frame is hit where it now stands.
//
// Wiring: EventSystem::SetRaycastSource(std::make_shared<UIRaycastSource>()) and
// EventSystem::SetWindowToCanvas(Screen::ScreenToCanvas).

#include <vector>

#include "engine/ui/RaycastSource.h"

namespace engine {

class UIRaycastSource : public IRaycastSource {
  public:
    void CollectTopmostFirst(Vec2 canvasPoint, std::vector<RaycastCandidate>& out) override;
};

}  // namespace engine
