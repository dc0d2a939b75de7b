#pragma once
// UISystem: orders and draws the UI each frame (a render-phase hook of the engine).
//
// Order: the active roots are walked in child order. Each Canvas that starts a layer
// (Canvas.h) opens a new layer keyed (sortingLayer, sortingOrder); layers are drawn in
// ascending key, equal keys in order of first appearance, and inside a layer graphics keep
// tree order (a node's graphics before its children). Inactive nodes and disabled graphics are
// left out. The result is DrawOrder(), bottom-most first: the event system raycasts through it
// in reverse (UIRaycastSource.h). A renderer that makes pixels gets the draws regrouped by
// texture where no two overlapping draws swap (DrawBatcher.h); the recorder sees DrawOrder().
//
// Install(renderer) after Engine::Reset: it adds the render hook (rebuild, then BeginFrame,
// draw, EndFrame). The renderer must outlive the installation; Install(nullptr) detaches it,
// and the order is then still rebuilt each frame.

#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/Renderer.h"

namespace engine {

class Graphic;

struct DrawnGraphic {
    Ref<Graphic> graphic;
    LayerKey layer;
    float alpha = 1.0f;          // product of the CanvasGroup alphas over it
    std::optional<Rect> clip;    // Mask clip in canvas units; points outside it do not hit
    bool blocksRaycasts = true;  // from CanvasGroups
    bool interactable = true;    // from CanvasGroups
    bool hasRaycaster = true;    // its nearest Canvas has a GraphicRaycaster (or it has none)
    bool visible = true;         // drawn; false for the graphic of a Mask hiding it
};

class UISystem {
  public:
    static void Install(Renderer* renderer);
    static Renderer* GetRenderer();

    // The order built by the last rebuild (this frame's render phase, or RebuildNow).
    static const std::vector<DrawnGraphic>& DrawOrder();
    // Rebuilds the order now, without drawing (tests; event dispatch after tree changes).
    static void RebuildNow();
    // Rebuilds and draws one frame now with the installed renderer (screenshots).
    static void RenderNow();

    static void SetClearColor(Color color);  // the window's colour behind everything
    static Color ClearColor();
};

}  // namespace engine
