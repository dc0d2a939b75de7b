#pragma once
// PoolObjList: the live (Spawned) and parked (Despawned) instances of one template in a
// ZMKUtility::Pool. Weak handles: an instance destroyed elsewhere reads null here.

#include <vector>

#include "engine/core/Node.h"
#include "engine/core/Ref.h"

namespace kitbase::ZMKUtility {

class PoolObjList {
  public:
    std::vector<engine::Ref<engine::Node>> Spawned;
    std::vector<engine::Ref<engine::Node>> Despawned;

    // Set operations by node identity; a node is held at most once per set.
    static bool Contains(const std::vector<engine::Ref<engine::Node>>& set, const engine::Node* n);
    static void Add(std::vector<engine::Ref<engine::Node>>& set, engine::Node* n);
    static void Remove(std::vector<engine::Ref<engine::Node>>& set, const engine::Node* n);
};

}  // namespace kitbase::ZMKUtility
