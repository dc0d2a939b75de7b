#pragma once
// What the EventSystem needs from the drawing side to find the node under the pointer.
//
// The drawing side knows the draw order (layers of override-sorting canvases, tree order inside
// a layer), each graphic's shape and the flags of the CanvasGroups and canvases above it. It
// hands the EventSystem the graphics under a point, topmost first; the EventSystem then applies
// the pointer rules itself, so every source behaves the same:
//   - a candidate whose graphic is gone or whose node is inactive is ignored;
//   - raycastTarget false, blocksRaycasts false or hasRaycaster false: the candidate is passed
//     through (a click reaches what lies below it);
//   - the first remaining candidate is the hit: its node is the raycast target;
//   - when that hit is not interactable (a CanvasGroup says so) it still blocks everything below,
//     but no pointer event is delivered.
// Alpha plays no part in hitting: a fully transparent graphic still catches the pointer (an
// invisible hit area, a busy cover fading in). It is carried for callers that want it.

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {

struct RaycastCandidate {
    Ref<Behaviour> graphic;  // the drawn component whose shape contains the point
    int sortingLayer = 0;    // layer key of the canvas layer it is drawn in
    int sortingOrder = 0;
    float alpha = 1.0f;          // effective alpha: its colour times every CanvasGroup above
    bool raycastTarget = true;   // the graphic's own flag
    bool blocksRaycasts = true;  // false when a CanvasGroup above it says so
    bool interactable = true;    // false when a CanvasGroup above it says so
    bool hasRaycaster = true;    // its canvas carries a GraphicRaycaster
};

class IRaycastSource {
  public:
    virtual ~IRaycastSource() = default;
    // Appends the drawn graphics whose shape contains canvasPoint (canvas units, y up), topmost
    // first, i.e. in reverse draw order. A source may leave out candidates the rules above would
    // pass through; it must not leave out alpha-0 graphics. `out` arrives empty.
    virtual void CollectTopmostFirst(Vec2 canvasPoint, std::vector<RaycastCandidate>& out) = 0;
};

}  // namespace engine
