/*
 * Holds the engine state in a replaceable slot and frees destroyed objects when the outermost
 * WalkGuard ends.
 */
#include "engine/core/detail/EngineState.h"

namespace engine::detail {
namespace {

std::unique_ptr<EngineState>& Slot() {
    static std::unique_ptr<EngineState> slot = std::make_unique<EngineState>();
    return slot;
}

}  // namespace

EngineState& EngineState::State() {
    return *Slot();
}

void EngineState::Renew() {
    // References obtained from State() before this call dangle after it.
    Slot() = std::make_unique<EngineState>();
}

WalkGuard::~WalkGuard() {
    auto& s = State();
    if (--s.walkDepth > 0) return;
    // Destructors of released objects may destroy more; keep going until nothing is left.
    while (!s.deadNodes.empty() || !s.deadComponents.empty()) {
        // With the depth raised, a guard that ends inside a destructor returns early, and this
        // loop's next pass frees what it left.
        ++s.walkDepth;
        auto nodes = std::move(s.deadNodes);
        auto components = std::move(s.deadComponents);
        s.deadNodes.clear();
        s.deadComponents.clear();
        components.clear();
        nodes.clear();
        --s.walkDepth;
    }
}

}  // namespace engine::detail
