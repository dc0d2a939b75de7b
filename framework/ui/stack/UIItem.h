#pragma once
// UIItem: one view instance of a group on the view stack.

#include <memory>
#include <vector>

#include "engine/assets/Template.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/ui/Canvas.h"
#include "framework/ui/stack/IUIStackBehaviour.h"

namespace kitbase::ui {

using Prefab = std::shared_ptr<const engine::Template>;

struct UIItem {
    Prefab prefab;
    engine::Ref<engine::Node> instance;
    engine::Ref<engine::Canvas> instanceCanvas;  // empty unless the stack gives each view one
    // The root's stack components, collected once when the item is made, in component order.
    std::vector<engine::Ref<IUIStackBehaviour>> uiStackBehaviours;
};

}  // namespace kitbase::ui
