#pragma once
// Internal: when behaviours wake, enable, disable and die, and how the tree is torn down.
//
// Instead of pushing each event, the engine reconciles: a behaviour's delivered state (woken,
// enabled-notified) is compared with what the tree says it should be, and the missing hooks
// run. Any change (SetActive, SetEnabled, SetParent, AddComponent, destruction) reconciles the
// affected subtree over a snapshot, so a hook that changes the tree again never makes a walk
// skip, repeat or touch a freed object: each behaviour is re-checked just before its hook.

#include <exception>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Node.h"

namespace engine::detail {

class Lifecycle {
  public:
    static void Reconcile(Node* subtree);
    static void ReconcileOne(Behaviour* b);
    static void DestroyNodeNow(Node* node);
    static void DestroyComponentNow(Behaviour* b);
    static void MarkDestroyPending(Node* node);  // for the end-of-frame pass
    static void MarkDestroyPending(Behaviour* b);

    // Frame phases
    static void RunPendingStarts();
    static void RunUpdates(bool late);
    static void RunPendingDestroys();
    enum class AppEvent { Pause, Focus, Quit };
    static void Broadcast(AppEvent event, bool value);

    // Every behaviour of the subtree, pre-order (a node's components, then its children).
    static void Collect(Node* subtree, std::vector<Ref<Behaviour>>& out);
    static void CollectAll(std::vector<Ref<Behaviour>>& out);  // all roots, in order

    // Behaviours came, went or moved: the update walks rebuild their lists before they run next.
    static void TreeChanged();
    // Some enabled, started behaviour overrides Update or LateUpdate.
    static bool AnyUpdating();

    static bool NodeLive(const Node* n);  // active in the hierarchy and not being destroyed
    static bool ShouldBeAwake(const Behaviour* b);

  private:
    static void RebuildUpdateLists();

  public:
    // Runs a hook, logging what it throws so that one faulty behaviour never stops the loop.
    template <class F>
    static void SafeCall(const char* what, F&& fn) {
        try {
            fn();
        } catch (const std::exception& e) {
            Log::Error(std::string("[Engine] exception in ") + what + ": " + e.what());
        } catch (...) {
            Log::Error(std::string("[Engine] non-standard exception in ") + what);
        }
    }
};

}  // namespace engine::detail
