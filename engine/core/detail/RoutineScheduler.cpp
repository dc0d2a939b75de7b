/*
 * Runs coroutines for their owners across frames. A started routine runs at once up to its first
 * wait; Suspend then records in its RoutineTask which frame to resume and what it waits for, and
 * the two phase methods resume it later. Finish marks a task and destroys its frames, while the
 * task object stays in the list until Compact runs with iterating_ back at zero. A stop asked for
 * while the routine is running is put off until it suspends.
 */
#include "engine/core/detail/RoutineScheduler.h"

#include <algorithm>
#include <limits>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine::detail {
namespace {

// Stepped times are sums of floats; a wait of 0.3 s at 0.1 s per frame must end on frame 3.
constexpr double kTimeEpsilon = 1e-5;

void LogEscaped(std::exception_ptr e) {
    try {
        std::rethrow_exception(e);
    } catch (const std::exception& ex) {
        Log::Error(std::string("[Routine] exception escaped a routine: ") + ex.what());
    } catch (...) {
        Log::Error("[Routine] non-standard exception escaped a routine");
    }
}

// Destroying the frames runs destructors of the routine's locals; keep them away from the
// task's own fields by moving the routine out first.
void DestroyFrames(RoutineTask& task) {
    Routine dead = std::move(task.root);
    task.leaf = {};
}

}  // namespace

RoutineScheduler::~RoutineScheduler() {
    Clear();
}

RoutineHandle RoutineScheduler::Start(Behaviour* owner, Routine routine, bool isInvoke) {
    if (!routine.IsValid()) return {};
    auto owned = std::make_unique<RoutineTask>();
    RoutineTask& task = *owned;
    task.id = nextId_++;
    task.owner = owner;
    task.ownerRef = Ref<Behaviour>(owner);
    task.isInvoke = isInvoke;
    task.serialSource = &serial_;
    task.root = std::move(routine);
    // The link to the task has to be in the promise before the first run. The address stays valid
    // when tasks_ grows, because the vector holds pointers, not tasks.
    task.root.handle_.promise().task = &task;
    task.leaf = task.root.handle_;
    tasks_.push_back(std::move(owned));

    ++iterating_;  // the task must survive its own first run even if it stops itself
    Resume(task);
    --iterating_;
    // Read before Compact, which frees a task that finished in its first run.
    RoutineHandle handle{task.finished ? 0 : task.id};
    if (iterating_ == 0) Compact();
    return handle;
}

void RoutineScheduler::StopTask(RoutineTask& task) {
    if (task.finished) return;
    if (task.running) {
        task.stopRequested = true;  // a frame cannot be destroyed while it runs
        return;
    }
    Finish(task);
}

void RoutineScheduler::Stop(Behaviour* owner, RoutineHandle handle) {
    if (!handle) return;
    for (auto& t : tasks_) {
        if (t->id == handle.id && t->owner == owner) {
            StopTask(*t);
            return;
        }
    }
}

void RoutineScheduler::StopAll(Behaviour* owner) {
    for (size_t i = 0; i < tasks_.size(); ++i) {
        if (tasks_[i]->owner == owner) StopTask(*tasks_[i]);
    }
}

void RoutineScheduler::StopInvokes(Behaviour* owner) {
    for (size_t i = 0; i < tasks_.size(); ++i) {
        if (tasks_[i]->owner == owner && tasks_[i]->isInvoke) StopTask(*tasks_[i]);
    }
}

// A delayed call stopped from within its own run still counts until that run suspends or ends.
bool RoutineScheduler::HasInvokes(const Behaviour* owner) const {
    return std::any_of(tasks_.begin(), tasks_.end(), [owner](const auto& t) {
        return t->owner == owner && t->isInvoke && !t->finished;
    });
}

void RoutineScheduler::Resume(RoutineTask& task) {
    if (task.finished || task.running || !task.leaf) return;
    task.running = true;
    task.leaf.resume();
    task.running = false;
    // Completion is judged on the root, not the leaf: a nested frame may end while the outer one
    // goes on to wait. The exception is read before Finish, which destroys the promise that holds
    // it.
    if (task.root.handle_.done()) {
        if (task.root.handle_.promise().exception) {
            LogEscaped(task.root.handle_.promise().exception);
        }
        Finish(task);
    } else if (task.stopRequested) {
        Finish(task);
    }
}

void RoutineScheduler::Finish(RoutineTask& task) {
    // Set before the frames go: a local's destructor may call back into Stop or StopAll, and
    // StopTask then returns at once instead of finishing the task twice.
    task.finished = true;
    DestroyFrames(task);
}

bool RoutineScheduler::IsReady(RoutineTask& task) {
    const int64_t frame = Time::FrameCount();
    const bool laterFrame = frame > task.waitFrame;
    switch (task.wait.kind) {
        case WaitKind::NextFrame:
            return laterFrame;
        case WaitKind::Frames:
            // A wait of 3 frames begun on frame 10 is ready on frame 13.
            return frame >= task.waitFrame + task.wait.frames;
        case WaitKind::Seconds:
            return laterFrame && Time::GameTime() + kTimeEpsilon >= task.wakeTime;
        case WaitKind::Realtime:
            return laterFrame && Time::RealtimeSinceStartup() + kTimeEpsilon >= task.wakeTime;
        case WaitKind::EndOfFrame:
            return false;
        case WaitKind::Until:
            if (!laterFrame) return false;
            try {
                // An empty predicate counts as met. If the predicate stops its own routine, the
                // task is already finished here and Resume turns it away.
                return !task.wait.until || task.wait.until();
            } catch (...) {
                LogEscaped(std::current_exception());
                Finish(task);
                return false;
            }
    }
    return false;
}

void RoutineScheduler::ResumeFramePhase() {
    ++iterating_;
    const size_t count = tasks_.size();  // routines started during the phase already ran
    for (size_t i = 0; i < count; ++i) {
        RoutineTask& task = *tasks_[i];
        if (task.finished || task.running) continue;
        if (!task.ownerRef) {
            Finish(task);
            continue;
        }
        if (IsReady(task)) Resume(task);
    }
    --iterating_;
    if (iterating_ == 0) Compact();
}

void RoutineScheduler::ResumeEndOfFramePhase() {
    ++iterating_;
    const uint64_t cut = serial_;  // waits begun during this phase belong to the next frame
    const size_t count = tasks_.size();
    for (size_t i = 0; i < count; ++i) {
        RoutineTask& task = *tasks_[i];
        if (task.finished || task.running || task.wait.kind != WaitKind::EndOfFrame) continue;
        // With cut at 7, waits numbered up to 7 resume now; a routine that waits again during the
        // loop gets 8 or more and is passed over.
        if (task.waitSerial > cut) continue;
        if (!task.ownerRef) {
            Finish(task);
            continue;
        }
        Resume(task);
    }
    --iterating_;
    if (iterating_ == 0) Compact();
}

void RoutineScheduler::Clear() {
    // Held up so that a Start made by a destructor during the loop cannot compact tasks_ and shift
    // the indexes. The size is read again each turn, so a task added that way is stopped too.
    ++iterating_;
    for (size_t i = 0; i < tasks_.size(); ++i) StopTask(*tasks_[i]);
    --iterating_;
    if (iterating_ == 0) Compact();
}

size_t RoutineScheduler::Count() const {
    return static_cast<size_t>(
        std::count_if(tasks_.begin(), tasks_.end(), [](const auto& t) { return !t->finished; }));
}

double RoutineScheduler::SecondsUntilDue() const {
    double due = std::numeric_limits<double>::infinity();
    for (const auto& t : tasks_) {
        if (t->finished) continue;
        switch (t->wait.kind) {
            case WaitKind::Seconds:
                // Game seconds become real ones through the time scale: 2 s left at scale 0.5 is 4
                // real seconds. The test also keeps a scale of 0 out of the division.
                if (Time::TimeScale() > 0.0f)
                    due = std::min(due, (t->wakeTime - Time::GameTime()) / Time::TimeScale());
                break;
            case WaitKind::Realtime:
                due = std::min(due, t->wakeTime - Time::RealtimeSinceStartup());
                break;
            default:
                return 0.0;
        }
    }
    return std::max(due, 0.0);
}

void RoutineScheduler::Compact() {
    std::erase_if(tasks_, [](const auto& t) { return t->finished && !t->running; });
}

void RoutineScheduler::Suspend(RoutineTask* task, std::coroutine_handle<> h,
                               const WaitAwaiter& wait) {
    if (!task) return;
    task->leaf = h;
    task->wait = wait;
    task->waitFrame = Time::FrameCount();
    // Raised before it is stored, so serial_ equals the number of the latest wait and a cut taken
    // from it includes that wait.
    task->waitSerial = ++*task->serialSource;
    if (wait.kind == WaitKind::Seconds) task->wakeTime = Time::GameTime() + wait.seconds;
    if (wait.kind == WaitKind::Realtime) {
        task->wakeTime = Time::RealtimeSinceStartup() + wait.seconds;
    }
}

}  // namespace engine::detail
