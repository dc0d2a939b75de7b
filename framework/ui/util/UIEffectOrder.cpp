#include "framework/ui/util/UIEffectOrder.h"

#include "engine/assets/FieldTable.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"

namespace kitbase::ui {

void UIEffectOrder::Awake() {
    renderers_.clear();
    selfCanvas_ = engine::Ref<engine::Canvas>(node()->GetComponent<engine::Canvas>());
    if (engine::Canvas* own = selfCanvas_.Get()) selfCanvasOriginOrder_ = own->sortingOrder;
    for (auto* c : node()->GetComponentsInChildren<engine::Canvas>(true)) {
        if (c->node() == node()) continue;
        renderers_.push_back({engine::Ref<engine::Canvas>(c), c->sortingOrder});
    }
}

void UIEffectOrder::LateUpdate() {
    engine::Canvas* parent = node()->Parent() ? engine::Canvas::Of(node()->Parent()) : nullptr;
    if (!parent) {
        engine::Log::Error("canvas not found in parent");
        return;
    }
    const int base = parent->sortingOrder + addSortingOrder;
    auto apply = [&](engine::Canvas* c, int origin) {
        c->overrideSorting = true;
        c->sortingLayer = parent->sortingLayer;
        c->sortingOrder = base + origin;
    };
    for (const auto& r : renderers_) {
        if (engine::Canvas* c = r.canvas.Get()) apply(c, r.originSortOrder);
    }
    if (engine::Canvas* own = selfCanvas_.Get()) apply(own, selfCanvasOriginOrder_);
    if (once) SetEnabled(false);
}

void UIEffectOrder::DescribeFields(engine::FieldTable<UIEffectOrder>& f) {
    f.Int("addSortingOrder", &kitbase::ui::UIEffectOrder::addSortingOrder);
    f.Bool("once", &kitbase::ui::UIEffectOrder::once);
}

}  // namespace kitbase::ui
