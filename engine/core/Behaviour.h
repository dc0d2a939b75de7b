#pragma once
// Behaviour: the base of every component. The engine calls its hooks in this order, the order
// the game's components are written against (set-up in Awake before any Start, state shown in
// OnEnable, listeners dropped in OnDisable):
//   Awake        once, when its node is first active in the hierarchy (at once in AddComponent
//                if it already is), even while the behaviour is disabled;
//   OnEnable     each time it becomes active and enabled (right after Awake the first time);
//   Start        once, before its first Update (in the frame's start phase);
//   Update, LateUpdate   every frame while active and enabled;
//   OnDisable    each time it stops being active and enabled, and before OnDestroy;
//   OnDestroy    when destroyed, if it ever woke.
// Construct it only through Node::AddComponent<T>(args...); node() is set after construction,
// so do set-up that needs the tree in Awake. Exceptions thrown by hooks are logged.

#include <functional>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {

class Node;
namespace detail {
class Lifecycle;
}

class Behaviour : public Object {
  public:
    Behaviour() = default;
    ~Behaviour() override = default;

    Node* node() const { return node_; }  // the node it sits on; set before Awake

    bool IsEnabled() const { return enabled_; }
    void SetEnabled(bool enabled);    // OnEnable / OnDisable as the state changes
    bool IsActiveAndEnabled() const;  // enabled and its node active in the hierarchy
    bool IsDestroying() const;        // Destroy was asked for it or for its node

    // --- Routines and delayed calls, owned by this behaviour ---
    // They stop when its node is deactivated or destroyed; disabling the behaviour keeps them.
    RoutineHandle StartRoutine(Routine routine);  // runs it to its first wait; refused if inactive
    void StopRoutine(
        RoutineHandle handle);  // a handle of another owner or a finished one is ignored
    void StopAllRoutines();     // routines and delayed calls
    void Invoke(std::function<void()> fn, float delaySeconds);  // after scaled seconds (>= 1 frame)
    void CancelInvoke();  // drops every pending Invoke of this behaviour
    bool IsInvoking() const;

  protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool paused) { (void)paused; }
    virtual void OnApplicationFocus(bool focused) { (void)focused; }
    virtual void OnApplicationQuit() {}

  private:
    friend class Node;
    friend class detail::Lifecycle;

    Node* node_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool enabledNotified_ = false;  // OnEnable delivered and not yet followed by OnDisable
    bool started_ = false;
    bool startQueued_ = false;
    bool destroyPending_ = false;   // deferred Destroy asked for
    bool destroying_ = false;       // destruction in progress
    bool destroyNotified_ = false;  // OnDestroy delivered
};

}  // namespace engine
