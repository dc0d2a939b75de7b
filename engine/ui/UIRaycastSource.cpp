/*
 * Lists the graphics under a point, topmost first, by rebuilding the UI draw order and walking it
 * backwards. Hits are appended to out, which is not cleared. Graphics that are not raycast targets
 * are listed too, with their flags, so the choice stays with the caller.
 */
#include "engine/ui/UIRaycastSource.h"

#include "engine/core/Node.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UISystem.h"

namespace engine {

void UIRaycastSource::CollectTopmostFirst(Vec2 p, std::vector<RaycastCandidate>& out) {
    const Node::SettledTransforms settled;
    UISystem::RebuildNow();
    const std::vector<DrawnGraphic>& order = UISystem::DrawOrder();
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        Graphic* g = it->graphic.Get();
        if (!g || !g->node()) continue;
        if (it->clip && !it->clip->Contains(p)) continue;  // masked away: nothing there to hit
        if (!g->Raycast(p)) continue;
        RaycastCandidate c;
        c.graphic = Ref<Behaviour>(g);
        c.sortingLayer = it->layer.sortingLayer;
        c.sortingOrder = it->layer.sortingOrder;
        // Group alpha times own alpha: 0.5 under a group of 0.5 gives 0.25.
        c.alpha = it->alpha * g->color.a;
        c.raycastTarget = g->raycastTarget;
        c.blocksRaycasts = it->blocksRaycasts;
        c.interactable = it->interactable;
        c.hasRaycaster = it->hasRaycaster;
        out.push_back(c);
    }
}

}  // namespace engine
