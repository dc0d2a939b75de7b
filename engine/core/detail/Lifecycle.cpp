/*
 * Works out which hooks each behaviour is still owed and delivers them. Reconcile brings Awake,
 * OnEnable and OnDisable in line with the tree and queues a first Start; RunPendingStarts delivers
 * it, and only started, enabled behaviours get updates from RunUpdates. Destruction sets
 * destroying_, reconciles so that OnDisable runs, calls OnDestroy, then marks the objects dead and
 * parks them in the engine state until the outermost WalkGuard ends. Since a hook may destroy its
 * own behaviour or others, walks hold Refs and test them again after hooks.
 */
#include "engine/core/detail/Lifecycle.h"

#include "engine/core/detail/EngineState.h"

namespace engine::detail {
namespace {

// Re-queuing only ever happens from Start hooks that create new behaviours; a bound keeps a
// behaviour that endlessly spawns more from hanging the frame.
constexpr int kMaxRounds = 64;

}  // namespace

// A behaviour whose deferred Destroy is pending still lives normally until the frame's end.
bool Lifecycle::ShouldBeAwake(const Behaviour* b) {
    // enabled_ plays no part here: a disabled behaviour on a live node still gets Awake and keeps
    // its routines.
    return b->node_ && !b->destroying_ && NodeLive(b->node_);
}

namespace {

// Only gathers the nodes, parent before children; DestroyNodeNow does the marking.
void MarkSubtreeDead(Node* n, std::vector<Node*>& nodes) {
    nodes.push_back(n);
    for (int i = 0; i < n->ChildCount(); ++i) MarkSubtreeDead(n->GetChild(i), nodes);
}

}  // namespace

bool Lifecycle::NodeLive(const Node* n) {
    // One inactive or dying ancestor makes the whole subtree not live. A null node would count as
    // live, so ShouldBeAwake tests node_ first.
    for (; n; n = n->parent_) {
        if (!n->activeSelf_ || n->destroying_) return false;
    }
    return true;
}

void Lifecycle::Collect(Node* subtree, std::vector<Ref<Behaviour>>& out) {
    for (auto& c : subtree->components_) out.emplace_back(c.get());
    for (auto& child : subtree->children_) Collect(child.get(), out);
}

void Lifecycle::CollectAll(std::vector<Ref<Behaviour>>& out) {
    for (auto& root : State().roots) Collect(root.get(), out);
}

void Lifecycle::TreeChanged() {
    State().updateListsStale = true;
}

// Behaviours whose hook is known to be the base no-op stay out; the rest keep tree order.
void Lifecycle::RebuildUpdateLists() {
    auto& s = State();
    s.updateListsStale = false;
    std::vector<Ref<Behaviour>> all;
    Lifecycle::CollectAll(all);
    auto update = std::make_shared<std::vector<Ref<Behaviour>>>();
    auto late = std::make_shared<std::vector<Ref<Behaviour>>>();
    for (auto& ref : all) {
        const Behaviour* b = ref.Get();
        if (!b) continue;
        if (!b->updateIsBase_) update->push_back(ref);
        if (!b->lateUpdateIsBase_) late->push_back(ref);
    }
    s.updateList = std::move(update);
    s.lateUpdateList = std::move(late);
}

void Lifecycle::ReconcileOne(Behaviour* b) {
    if (!b || !b->IsAlive()) return;
    WalkGuard guard;
    Ref<Behaviour> ref(b);
    if (!b->awoken_ && !b->destroying_ && ShouldBeAwake(b)) {
        // Set before the hook, so a reconcile triggered from inside Awake does not wake it a
        // second time. The flags below follow the same order.
        b->awoken_ = true;
        SafeCall("Awake", [b] { b->Awake(); });
        if (!ref) return;
    }
    if (b->awoken_) {
        // Worked out after Awake, which may have disabled the behaviour or deactivated its node;
        // OnEnable is then not sent.
        const bool want = b->enabled_ && !b->destroying_ && ShouldBeAwake(b);
        if (want && !b->enabledNotified_) {
            b->enabledNotified_ = true;
            // Enabling, disabling and enabling again before the start phase queues once: the
            // second enable finds startQueued_ still true, and Start runs a single time.
            if (!b->started_ && !b->startQueued_) {
                b->startQueued_ = true;
                State().pendingStarts.push_back(ref);
            }
            SafeCall("OnEnable", [b] { b->OnEnable(); });
        } else if (!want && b->enabledNotified_) {
            b->enabledNotified_ = false;
            SafeCall("OnDisable", [b] { b->OnDisable(); });
        }
    }
    // Routines live only while their node is live; a disabled behaviour keeps its routines.
    if (ref && !ShouldBeAwake(b)) State().routines.StopAll(b);
}

void Lifecycle::Reconcile(Node* subtree) {
    if (!subtree || !subtree->IsAlive()) return;
    WalkGuard guard;
    std::vector<Ref<Behaviour>> list;
    Collect(subtree, list);
    for (auto& ref : list) {
        if (auto* b = ref.Get()) ReconcileOne(b);
    }
}

void Lifecycle::DestroyNodeNow(Node* node) {
    if (!node || !node->IsAlive() || node->destroying_) return;
    WalkGuard guard;
    Ref<Node> ref(node);
    // This also makes NodeLive false for the whole subtree, which is what leads Reconcile to send
    // OnDisable. A nested DestroyNodeNow on the same node returns at the check above.
    node->destroying_ = true;  // the subtree is now locked against re-parenting

    Reconcile(node);  // OnDisable wherever OnEnable was delivered
    if (!ref) return;

    // Collected afresh, because the OnDisable hooks may have added or destroyed behaviours.
    std::vector<Ref<Behaviour>> list;
    Collect(node, list);
    for (auto& r : list) {
        Behaviour* b = r.Get();
        // A behaviour that never woke gets no OnDestroy. The notified flag keeps the hook single
        // when an OnDestroy destroys an ancestor, whose own walk covers this subtree again.
        if (!b || !b->awoken_ || b->destroyNotified_) continue;
        b->destroyNotified_ = true;
        SafeCall("OnDestroy", [b] { b->OnDestroy(); });
    }
    if (!ref) return;  // an OnDestroy destroyed an ancestor, which took this subtree along

    // Marking waits until the OnDestroy hooks have run, so Refs within the subtree still resolve
    // inside them. Gathering the nodes this late also takes in children those hooks added.
    std::vector<Node*> nodes;
    MarkSubtreeDead(node, nodes);
    auto& s = State();
    for (Node* n : nodes) {
        for (auto& c : n->components_) {
            s.routines.StopAll(c.get());
            c->MarkDead();
        }
        n->MarkDead();
    }
    s.deadNodes.push_back(node->Detach());
    TreeChanged();
}

void Lifecycle::DestroyComponentNow(Behaviour* b) {
    if (!b || !b->IsAlive() || b->destroying_) return;
    WalkGuard guard;
    Ref<Behaviour> ref(b);
    b->destroying_ = true;
    // With destroying_ set the behaviour no longer counts as awake, so this sends a due OnDisable
    // and stops its routines.
    ReconcileOne(b);
    if (!ref) return;
    if (b->awoken_ && !b->destroyNotified_) {
        b->destroyNotified_ = true;
        SafeCall("OnDestroy", [b] { b->OnDestroy(); });
        if (!ref) return;
    }
    auto& s = State();
    // Stops routines again, since OnDestroy ran after the stop in ReconcileOne and may have
    // started some.
    s.routines.StopAll(b);
    b->MarkDead();
    auto& list = b->node_->components_;
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (it->get() == b) {
            // Ownership moves out before the erase, which would otherwise free an object whose
            // hook may still be on the call stack.
            s.deadComponents.push_back(std::move(*it));
            list.erase(it);
            TreeChanged();
            break;
        }
    }
}

// Fills just the node half of the entry; the overload below fills the component half, and
// RunPendingDestroys tests both.
void Lifecycle::MarkDestroyPending(Node* node) {
    node->destroyPending_ = true;
    State().pendingDestroys.push_back({Ref<Node>(node), {}});
}

void Lifecycle::MarkDestroyPending(Behaviour* b) {
    b->destroyPending_ = true;
    State().pendingDestroys.push_back({{}, Ref<Behaviour>(b)});
}

void Lifecycle::RunPendingStarts() {
    WalkGuard guard;
    auto& s = State();
    for (int round = 0; round < kMaxRounds && !s.pendingStarts.empty(); ++round) {
        // Start hooks may queue more behaviours, so the queue is moved to a local batch and
        // newcomers wait for the next round. Whatever remains after the last round stays queued
        // for the next call.
        auto batch = std::move(s.pendingStarts);
        s.pendingStarts.clear();
        for (auto& ref : batch) {
            Behaviour* b = ref.Get();
            if (!b) continue;
            // Cleared before the checks below, or a skipped behaviour could never be queued again.
            b->startQueued_ = false;
            // Disabled again before its Start: it is queued anew by its next OnEnable.
            if (b->started_ || !b->enabledNotified_) continue;
            b->started_ = true;
            SafeCall("Start", [b] { b->Start(); });
        }
    }
}

bool Lifecycle::AnyUpdating() {
    auto& s = State();
    if (s.updateListsStale || !s.updateList) RebuildUpdateLists();
    // Being listed is not enough: the lists also hold disabled and not yet started behaviours.
    // RunUpdates applies the same test.
    auto live = [](const Behaviour* b) { return b && b->enabledNotified_ && b->started_; };
    for (const auto& ref : *s.updateList)
        if (const Behaviour* b = ref.Get(); live(b) && !b->updateIsBase_) return true;
    for (const auto& ref : *s.lateUpdateList)
        if (const Behaviour* b = ref.Get(); live(b) && !b->lateUpdateIsBase_) return true;
    return false;
}

void Lifecycle::RunUpdates(bool late) {
    WalkGuard guard;
    auto& s = State();
    if (s.updateListsStale || !s.updateList) RebuildUpdateLists();
    // Held by value: a hook that changes the tree makes a new list for the next walk.
    const std::shared_ptr<const std::vector<Ref<Behaviour>>> list =
        late ? s.lateUpdateList : s.updateList;
    for (const auto& ref : *list) {
        Behaviour* b = ref.Get();
        if (!b || !b->enabledNotified_ || !b->started_) continue;
        if (late) {
            if (b->lateUpdateIsBase_) continue;
            SafeCall("LateUpdate", [b] { b->LateUpdate(); });
            // The flag is read again because it may have turned true during the call. This walk
            // keeps its list; the next rebuild drops the behaviour.
            if (ref && b->lateUpdateIsBase_) State().updateListsStale = true;  // leaves the list
        } else {
            if (b->updateIsBase_) continue;
            SafeCall("Update", [b] { b->Update(); });
            if (ref && b->updateIsBase_) State().updateListsStale = true;
        }
    }
}

void Lifecycle::RunPendingDestroys() {
    WalkGuard guard;
    auto& s = State();
    for (int round = 0; round < kMaxRounds && !s.pendingDestroys.empty(); ++round) {
        auto batch = std::move(s.pendingDestroys);
        s.pendingDestroys.clear();
        for (auto& item : batch) {
            // An object queued twice, or already taken along with its node or an ancestor, reads
            // null here and is skipped.
            if (auto* n = item.node.Get()) DestroyNodeNow(n);
            if (auto* c = item.component.Get()) DestroyComponentNow(c);
        }
    }
}

void Lifecycle::Broadcast(AppEvent event, bool value) {
    WalkGuard guard;
    std::vector<Ref<Behaviour>> list;
    CollectAll(list);
    for (auto& ref : list) {
        Behaviour* b = ref.Get();
        // Disabled behaviours still receive application events; those that never woke or have had
        // OnDestroy do not.
        if (!b || !b->awoken_ || b->destroyNotified_) continue;
        switch (event) {
            case AppEvent::Pause:
                SafeCall("OnApplicationPause", [b, value] { b->OnApplicationPause(value); });
                break;
            case AppEvent::Focus:
                SafeCall("OnApplicationFocus", [b, value] { b->OnApplicationFocus(value); });
                break;
            case AppEvent::Quit:
                SafeCall("OnApplicationQuit", [b] { b->OnApplicationQuit(); });
                break;
        }
    }
}

}  // namespace engine::detail
