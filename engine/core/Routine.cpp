/*
 * Passes control between nested routines by returning the next coroutine handle from
 * await_suspend, so the call stack does not grow with each hop. The task's leaf follows the
 * innermost frame, moving to the child when it is awaited and back to the parent when it ends.
 */
#include "engine/core/Routine.h"

#include "engine/core/detail/RoutineScheduler.h"

namespace engine {

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_) handle_.destroy();
        handle_ = std::exchange(other.handle_, {});
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(
    std::coroutine_handle<promise_type> h) noexcept {
    auto& p = h.promise();
    if (p.continuation) {
        // Back to the awaiting routine, which becomes the innermost frame again.
        if (p.task) p.task->leaf = p.continuation;
        return p.continuation;
    }
    // A top-level routine stays suspended at its end, so its frame and stored exception remain
    // until the owner destroys the handle.
    return std::noop_coroutine();
}

std::coroutine_handle<> Routine::ChildAwaiter::await_suspend(Handle parent) noexcept {
    auto& cp = child.promise();
    cp.task = parent.promise().task;
    cp.continuation = parent;
    if (cp.task) cp.task->leaf = child;
    return child;  // the nested routine starts now, inside the awaiter's resume
}

void Routine::ChildAwaiter::await_resume() {
    // Runs in the parent before the awaiter's destructor frees the child's frame, so the exception
    // is still readable here.
    if (child && child.promise().exception) std::rethrow_exception(child.promise().exception);
}

void detail::WaitAwaiter::await_suspend(Routine::Handle h) {
    RoutineScheduler::Suspend(h.promise().task, h, *this);
}

}  // namespace engine
