#pragma once
// The instances of one template in a UIPool: handed out, and idle (oldest first).

#include <deque>
#include <vector>

#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "framework/ui/stack/UIItem.h"

namespace kitbase::ui {

struct UIPoolObjList {
    Prefab prefab;  // kept alive while the pool knows it
    std::vector<engine::Ref<engine::Node>> _spawned;
    std::deque<engine::Ref<engine::Node>> _despawned;
};

}  // namespace kitbase::ui
