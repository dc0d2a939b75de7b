#pragma once
// GraphicRaycaster: marks a canvas whose graphics take pointer events. The event system skips
// graphics whose nearest canvas has none (DrawnGraphic::hasRaycaster); graphics under no canvas
// at all belong to the screen's root canvas, which always takes them.

#include "engine/core/Behaviour.h"
#include "engine/ui/ComponentKinds.h"

namespace engine {

class GraphicRaycaster : public Behaviour {
  public:
    GraphicRaycaster() { AddKindBits(kinds::kGraphicRaycaster); }
};

}  // namespace engine
