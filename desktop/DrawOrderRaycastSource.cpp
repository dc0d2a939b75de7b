/*
 * Walks the UI system's draw order backwards, so what was drawn last is offered first, and lists
 * each visible graphic that the point hits. Install makes this the event system's source together
 * with the window mapping, since points are tested here in canvas units.
 */
#include "desktop/DrawOrderRaycastSource.h"

#include <memory>

#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UISystem.h"

namespace desktop {

void DrawOrderRaycastSource::CollectTopmostFirst(engine::Vec2 p,
                                                 std::vector<engine::RaycastCandidate>& out) {
    const auto& order = engine::UISystem::DrawOrder();
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        engine::Graphic* g = it->graphic.Get();
        if (!g || !it->visible) continue;
        // No clip means unclipped; otherwise a part of the graphic outside its clip area cannot be
        // hit.
        if (it->clip && !it->clip->Contains(p)) continue;
        if (!g->Raycast(p)) continue;
        engine::RaycastCandidate c;
        c.graphic = engine::Ref<engine::Behaviour>(g);
        c.sortingLayer = it->layer.sortingLayer;
        c.sortingOrder = it->layer.sortingOrder;
        c.alpha = it->alpha;
        // These flags are passed on and not tested here, so the reader of the list decides what
        // they mean for a click.
        c.raycastTarget = g->raycastTarget;
        c.blocksRaycasts = it->blocksRaycasts;
        c.interactable = it->interactable;
        c.hasRaycaster = it->hasRaycaster;
        out.push_back(c);
    }
}

void DrawOrderRaycastSource::Install() {
    engine::EventSystem::SetRaycastSource(std::make_shared<DrawOrderRaycastSource>());
    engine::EventSystem::SetWindowToCanvas(
        [](engine::Vec2 window) { return engine::Screen::ScreenToCanvas(window); });
}

}  // namespace desktop
