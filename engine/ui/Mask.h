#pragma once
// Mask: clips everything below its node to the node's rect (the axis-aligned bounds of its
// world corners), through the renderer's clip rect; nested masks intersect. The node's own
// graphic is drawn only with showMaskGraphic, yet it stays a raycast target either way, and
// points outside the clip hit nothing below the mask (DrawnGraphic::clip).

#include "engine/assets/FieldTableFwd.h"
#include "engine/core/Behaviour.h"

namespace engine {

class Mask : public Behaviour {
  public:
    // The fields and methods its templates may set and bind.
    static void DescribeFields(engine::FieldTable<Mask>& f);
    bool showMaskGraphic = true;
};

}  // namespace engine
