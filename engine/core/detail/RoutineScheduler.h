#pragma once
// Internal: the engine's list of started routines and the rules that wake them.
// Game code uses Behaviour::StartRoutine and the waits of Routine.h instead.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class Behaviour;
}

namespace engine::detail {

struct RoutineTask {
    uint64_t id = 0;
    Behaviour* owner = nullptr;  // matched by address; a task never outlives its owner's stop
    Ref<Behaviour> ownerRef;
    bool isInvoke = false;
    Routine root;                  // owns the outermost frame, which owns nested ones
    std::coroutine_handle<> leaf;  // innermost frame, the one to resume
    WaitAwaiter wait;
    int64_t waitFrame = 0;             // frame count when the wait began
    double wakeTime = 0.0;             // for Seconds (game time) and Realtime
    uint64_t waitSerial = 0;           // order of suspension, to split EndOfFrame waits by phase
    uint64_t* serialSource = nullptr;  // the scheduler's suspension counter
    bool running = false;
    bool stopRequested = false;
    bool finished = false;
};

class RoutineScheduler {
  public:
    ~RoutineScheduler();

    // Runs the routine up to its first wait; an empty handle if it ended there or was empty.
    RoutineHandle Start(Behaviour* owner, Routine routine, bool isInvoke);
    void Stop(Behaviour* owner, RoutineHandle handle);
    void StopAll(Behaviour* owner);      // routines and delayed calls
    void StopInvokes(Behaviour* owner);  // delayed calls only
    bool HasInvokes(const Behaviour* owner) const;

    void ResumeFramePhase();       // every wait but EndOfFrame
    void ResumeEndOfFramePhase();  // EndOfFrame waits begun before this phase
    void Clear();                  // destroys every routine frame (engine reset)
    size_t Count() const;          // live routines, for tests
    // Real seconds until a waiting routine is due: 0 for frame waits and WaitUntil, infinity
    // when none waits (or only on scaled time while the time scale is 0).
    double SecondsUntilDue() const;

    static void Suspend(RoutineTask* task, std::coroutine_handle<> h, const WaitAwaiter& wait);

  private:
    void StopTask(RoutineTask& task);
    void Resume(RoutineTask& task);
    void Finish(RoutineTask& task);
    bool IsReady(RoutineTask& task);
    void Compact();

    std::vector<std::unique_ptr<RoutineTask>> tasks_;
    uint64_t nextId_ = 1;
    uint64_t serial_ = 0;
    int iterating_ = 0;
};

}  // namespace engine::detail
