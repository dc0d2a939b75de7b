#pragma once
// The pointer's state as handlers see it. One object per pointer lives in the EventSystem and
// is passed by reference to every handler of a press, so a handler may change what the
// EventSystem does next (useDragThreshold). Positions are canvas units, y up.

#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"

namespace engine {

struct PointerEventData {
    Vec2 position;       // where the pointer is now
    Vec2 delta;          // movement since the previous pointer event
    Vec2 pressPosition;  // where the current press began
    Vec2 scrollDelta;    // wheel: y > 0 away from the user

    Ref<Node> pointerEnter;     // the raycast target under the pointer
    Ref<Node> rawPointerPress;  // the raycast target the press began on
    Ref<Node> pointerPress;     // the node whose handlers took the down (else the click node)
    Ref<Node> pointerClick;     // the click handler node found at press time
    Ref<Node> pointerDrag;      // the node whose handlers take the drag

    bool pressed = false;
    bool dragging = false;
    bool eligibleForClick = false;
    // Set false in OnInitializePotentialDrag to begin dragging at the first move (sliders).
    bool useDragThreshold = true;
    bool synthetic = false;  // made by EventSystem::Click, not by a pointer
};

}  // namespace engine
