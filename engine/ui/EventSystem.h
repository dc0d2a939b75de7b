#pragma once
// EventSystem: turns the pointer and the back key into UI events (EventHandlers.h).
//
// Each frame, in the engine's Input phase, it reads engine::Input's pointer (window pixels,
// converted to canvas units by a settable function), raycasts through the IRaycastSource and
// sends down / up / click / enter / exit / drag / scroll to the handlers of the top-most target
// (see RaycastSource.h for which graphics count). An event goes to every enabled handler on the
// first node, from the target up its ancestors, that has one. A click needs down and up on the
// same handler and no movement beyond the drag threshold; a drag goes to the nearest node with
// an IDragHandler, so a drag that starts on a button inside a ScrollRect scrolls the list (the
// button gets its up and no click). Handlers may destroy or deactivate nodes at any time: every
// node is re-checked before it is called.
//
// The back key: when Input::BackPressedThisFrame(), the selected node's IBackHandler is asked
// first, then the function set with SetBackHandler, then every active IBackHandler in the scene
// from the last in tree order back to the first, until one answers true.
//
// Main thread only. Tests drive it directly with PointerDownAt / MoveTo / PointerUpAt / ClickAt.

#include <functional>
#include <memory>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/ui/RaycastSource.h"

namespace engine {

class Node;

class EventSystem {
  public:
    static constexpr float kDefaultDragThreshold = 10.0f;  // canvas units

    // --- Set-up ---
    // After Engine::Reset(): forgets the pointer, the selection and the back handler and installs
    // the Input-phase hook; the raycast source, converter and threshold stay. Platform::Start
    // calls it; a second call replaces the first hook.
    static void Start();
    // Forgets everything, the source and converter included; the hook does nothing until Start.
    static void Stop();
    static void SetRaycastSource(std::shared_ptr<IRaycastSource> source);  // null: nothing hits
    static IRaycastSource* RaycastSource();
    // Window pixels (top-left origin, y down) to canvas units; the default is the identity.
    static void SetWindowToCanvas(std::function<Vec2(Vec2 windowPixels)> convert);
    static void SetDragThreshold(float canvasUnits);
    static float DragThreshold();

    // --- Queries ---
    static Node* Raycast(Vec2 canvasPoint);  // the raycast target there, or null
    static Node* Hovered();                  // the target under the pointer
    static Node* Pressed();                  // the node that took the current press
    static Node* Dragged();                  // the node being dragged
    static bool IsPointerDown();

    // --- Selection (an input field being edited) ---
    static void SetSelected(Node* node);  // deselects the old node, then selects the new one
    static Node* Selected();

    // --- Synthetic events, for tests and focus navigation ---
    // A click on the first node, from `node` up its ancestors, with an IPointerClickHandler.
    // False when none is active there or an interaction group above `node` says no.
    static bool Click(Node* node);
    // The node at "Root/Child/Button" (a scene root's name, then FindChild), preferring one
    // active in the hierarchy when several match; null when none does.
    static Node* FindPath(std::string_view path);
    static bool ClickPath(std::string_view path);  // Click(FindPath(path))
    static void ClickAt(Vec2 canvasPoint);         // down and up at the point
    static void PointerDownAt(Vec2 canvasPoint);
    static void MoveTo(Vec2 canvasPoint);  // hover, and drag while pressed
    static void PointerUpAt(Vec2 canvasPoint);
    static void ScrollAt(Vec2 canvasPoint, Vec2 delta);

    // --- Back key ---
    static void SetBackHandler(std::function<bool()> handler);  // true: handled
    static bool Back();  // routes one back press now; true when something handled it

    // The Input-phase step (the hook calls it; tests may too).
    static void ProcessFrame();
};

}  // namespace engine
