#pragma once
// Timed routines: C++20 coroutines that a Behaviour runs across frames.
//
//   engine::Routine Fly(engine::Ref<engine::Node> tile) {
//       co_await engine::WaitSeconds(0.3f);
//       if (!tile) co_return;           // the world may have changed while waiting
//       ...
//   }
//   RoutineHandle h = StartRoutine(Fly(tile));   // inside a Behaviour
//
// A started routine runs at once up to its first co_await, then is resumed by the engine each
// frame after Update (EndOfFrame: at the frame's end). It stops, its frame destroyed without
// resuming, when its owner's node is deactivated or destroyed, or by StopRoutine. Exceptions
// that escape it are logged and end it. `co_await Child()` runs a nested routine to its end.

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

namespace detail {
struct RoutineTask;
class RoutineScheduler;
enum class WaitKind { NextFrame, Frames, Seconds, Realtime, EndOfFrame, Until };
}  // namespace detail

class Routine {
  public:
    struct promise_type {
        detail::RoutineTask* task = nullptr;   // the started routine this frame belongs to
        std::coroutine_handle<> continuation;  // the routine awaiting this one, if nested
        std::exception_ptr exception;

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }  // runs when started
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept;
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { exception = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    ~Routine();

    bool IsValid() const { return static_cast<bool>(handle_); }

    // Awaiting a routine runs it nested, up to its end; its exceptions reach the awaiter.
    struct ChildAwaiter {
        Handle child;
        ChildAwaiter(Handle h) : child(h) {}
        ChildAwaiter(ChildAwaiter&& o) noexcept : child(std::exchange(o.child, {})) {}
        ~ChildAwaiter() {
            if (child) child.destroy();
        }
        bool await_ready() const noexcept { return !child || child.done(); }
        std::coroutine_handle<> await_suspend(Handle parent) noexcept;
        void await_resume();
    };
    ChildAwaiter operator co_await() && noexcept {
        return ChildAwaiter(std::exchange(handle_, {}));
    }

  private:
    friend class detail::RoutineScheduler;
    explicit Routine(Handle h) : handle_(h) {}
    Handle handle_;
};

// Identifies a started routine for StopRoutine; empty (false) when nothing was started.
struct RoutineHandle {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

namespace detail {
// Shared body of the waits below: records what the routine waits for and suspends it.
struct WaitAwaiter {
    WaitKind kind = WaitKind::NextFrame;
    int64_t frames = 0;
    double seconds = 0.0;
    std::function<bool()> until;

    bool await_ready() const noexcept { return kind == WaitKind::Frames && frames <= 0; }
    void await_suspend(Routine::Handle h);
    void await_resume() const noexcept {}
};
}  // namespace detail

// Resumes in the next frame's routine phase.
struct NextFrame : detail::WaitAwaiter {
    NextFrame() { kind = detail::WaitKind::NextFrame; }
};
// Resumes after n frames (WaitFrames(1) is NextFrame); n <= 0 does not wait.
struct WaitFrames : detail::WaitAwaiter {
    explicit WaitFrames(int64_t n) {
        kind = detail::WaitKind::Frames;
        frames = n;
    }
};
// Resumes once this much scaled game time has passed (never while the time scale is 0);
// at least one frame later.
struct WaitSeconds : detail::WaitAwaiter {
    explicit WaitSeconds(double s) {
        kind = detail::WaitKind::Seconds;
        seconds = s;
    }
};
// Resumes once this much unscaled time has passed; at least one frame later.
struct WaitRealtime : detail::WaitAwaiter {
    explicit WaitRealtime(double s) {
        kind = detail::WaitKind::Realtime;
        seconds = s;
    }
};
// Resumes at the end of this frame (after LateUpdate), or of the next if already past it.
struct EndOfFrame : detail::WaitAwaiter {
    EndOfFrame() { kind = detail::WaitKind::EndOfFrame; }
};
// Resumes in the first routine phase, from the next frame on, where pred() returns true.
struct WaitUntil : detail::WaitAwaiter {
    explicit WaitUntil(std::function<bool()> pred) {
        kind = detail::WaitKind::Until;
        until = std::move(pred);
    }
};

}  // namespace engine
