/*
 * Switches a component on and off and manages its timed work, leaving hook delivery to Lifecycle
 * and coroutines to the routine scheduler in the engine state. Each scheduler call passes this
 * behaviour as the owner, which ties the work to it.
 */
#include "engine/core/Behaviour.h"

#include "engine/core/detail/EngineState.h"
#include "engine/core/detail/Lifecycle.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"

namespace engine {
namespace {

// A free function, not a lambda: the coroutine frame must own copies of its arguments.
Routine InvokeAfter(std::function<void()> fn, float delaySeconds) {
    co_await WaitSeconds(delaySeconds);
    fn();
}

}  // namespace

void Behaviour::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // Before a node is set, as in a constructor, only the flag changes and there is nothing to
    // reconcile.
    if (node_) detail::Lifecycle::ReconcileOne(this);
}

bool Behaviour::IsActiveAndEnabled() const {
    return enabled_ && node_ && node_->ActiveInHierarchy();
}

bool Behaviour::IsDestroying() const {
    return destroyPending_ || destroying_ || (node_ && node_->IsDestroying());
}

RoutineHandle Behaviour::StartRoutine(Routine routine) {
    // An empty routine yields an empty handle without a warning, unlike the refusal below.
    if (!routine.IsValid()) return {};
    if (!detail::Lifecycle::ShouldBeAwake(this)) {
        Log::Warning("[Routine] not started: its node '" + (node_ ? node_->Name() : std::string()) +
                     "' is inactive or being destroyed");
        return {};
    }
    return detail::State().routines.Start(this, std::move(routine), false);
}

void Behaviour::StopRoutine(RoutineHandle handle) {
    detail::State().routines.Stop(this, handle);
}

void Behaviour::StopAllRoutines() {
    detail::State().routines.StopAll(this);
}

void Behaviour::Invoke(std::function<void()> fn, float delaySeconds) {
    if (!fn) return;
    if (!detail::Lifecycle::ShouldBeAwake(this)) {
        Log::Warning("[Routine] Invoke ignored: its node is inactive or being destroyed");
        return;
    }
    // The true marks a delayed call, so CancelInvoke and IsInvoking can tell it from routines
    // begun by StartRoutine, which passes false.
    detail::State().routines.Start(this, InvokeAfter(std::move(fn), delaySeconds), true);
}

void Behaviour::CancelInvoke() {
    detail::State().routines.StopInvokes(this);
}

bool Behaviour::IsInvoking() const {
    return detail::State().routines.HasInvokes(this);
}

}  // namespace engine
