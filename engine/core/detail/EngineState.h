#pragma once
// Internal: the engine's one state block (tree roots, queues, hooks) and the walk guard.
// Only engine/core sources include this.

#include <atomic>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/core/detail/RoutineScheduler.h"

namespace engine::detail {

struct FrameHook {
    int id = 0;
    FramePhase phase = FramePhase::PlatformEvents;
    // Shared, so a running phase holds it (the hook may remove itself) without copying it.
    std::shared_ptr<const std::function<void()>> fn;
};

struct PendingDestroy {
    Ref<Node> node;
    Ref<Behaviour> component;
};

struct EngineState {
    // Tree
    std::vector<std::unique_ptr<Node>> roots;
    std::vector<PendingDestroy> pendingDestroys;
    std::vector<Ref<Behaviour>> pendingStarts;
    // Destroyed during a walk: already dead (Refs read null), released when the walk ends.
    std::vector<std::unique_ptr<Node>> deadNodes;
    std::vector<std::unique_ptr<Behaviour>> deadComponents;
    int walkDepth = 0;
    // The Update and LateUpdate walks' lists in tree order, rebuilt only after behaviours come,
    // go or move; a running walk keeps the list it started with.
    std::shared_ptr<const std::vector<Ref<Behaviour>>> updateList;
    std::shared_ptr<const std::vector<Ref<Behaviour>>> lateUpdateList;
    bool updateListsStale = true;

    RoutineScheduler routines;

    // Frame
    std::vector<FrameHook> hooks;
    int nextHookId = 1;
    std::vector<std::function<void()>> endOfFrame;
    std::vector<std::function<void()>> endOfFrameRunning;  // kept to reuse its capacity
    double frameWishAt = std::numeric_limits<double>::infinity();  // unscaled time by which a frame was asked for (RequestFrameIn)
    std::vector<std::pair<int, std::function<double()>>> wakeSources;
    double idleUpdateSeconds = 0.1;
    bool inFrame = false;
    bool catchingUp = false;
    Vec2 screenSize{1080.0f, 1920.0f};
    // Node transform caches: a root's parent stamp is the screen's, bumped when its size changes.
    uint64_t transformStamp = 1;
    uint64_t screenStamp = 1;
    bool transformsSettled = false;  // a Node::SettledTransforms lives
    uint64_t settledScope = 1;

    // Application
    bool paused = false;
    bool focused = true;
    std::atomic<bool> quitRequested{false};
    bool quitDone = false;
    std::vector<std::pair<int, std::function<void()>>> quitHooks;
    int nextQuitHookId = 1;

    // Scenes
    std::map<std::string, std::function<void()>> scenes;
    std::string activeScene;
    std::optional<std::string> pendingScene;
    std::vector<std::pair<int, std::function<void(const std::string&)>>> sceneLoaded;
    int nextSceneLoadedId = 1;

    static EngineState& State();
    static void Renew();  // replaces the state with a fresh one (Engine::Reset)
};

inline EngineState& State() {
    return EngineState::State();
}

// Held while the engine walks the tree or runs callbacks: objects destroyed meanwhile stay in
// memory (already dead) until the outermost guard ends, so no walk or caller touches freed memory.
class WalkGuard {
  public:
    WalkGuard() { ++State().walkDepth; }
    ~WalkGuard();
    WalkGuard(const WalkGuard&) = delete;
    WalkGuard& operator=(const WalkGuard&) = delete;
};

}  // namespace engine::detail
