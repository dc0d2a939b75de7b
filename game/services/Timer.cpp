/*
 * Runs delayed work as coroutines on a single component: the static entry points wrap the callback
 * and its owner in a routine and start it on Ins(). Each of these routines tests the owner after
 * its wait, because the owner can go while the routine sleeps. Dialog callbacks take another path,
 * a queue in the component that a routine empties while no dialog shows.
 */
#include "game/services/Timer.h"

#include <utility>

#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"
#include "game/screens/common/MenuStack.h"

namespace game {

namespace {
engine::Ref<Timer> instance;

engine::detail::WaitAwaiter Wait(float seconds, bool realTime) {
    if (realTime) return engine::WaitRealtime(seconds);
    return engine::WaitSeconds(seconds);
}
}  // namespace

Timer* Timer::Ins() {
    // A component already being destroyed is passed over and replaced, since new routines need one
    // that stays.
    if (Timer* t = instance.Get(); t && !t->IsDestroying()) return t;
    engine::Node* n = engine::Node::Create("Timer[auto]");
    engine::SceneManager::DontDestroyOnLoad(n);
    instance = engine::Ref<Timer>(n->AddComponent<Timer>());
    return instance.Get();
}

// The callback and the owner are taken by value so that they live in the coroutine's frame;
// references would dangle once Schedule had returned.
engine::Routine Timer::Once(std::function<void()> callback, float time, bool realTime,
                            Owner owner) {
    co_await Wait(time, realTime);
    if (callback && !owner.Gone()) callback();
}

engine::Routine Timer::Loop(std::function<void()> callback, float time, bool realTime,
                            Owner owner) {
    for (;;) {
        co_await Wait(time, realTime);
        // The owner is tested only on waking, so the loop of a destroyed owner lingers until its
        // current period ends.
        if (owner.Gone()) co_return;
        if (callback) callback();
    }
}

engine::Routine Timer::AtFrameEnd(std::function<void()> callback, Owner owner) {
    co_await engine::EndOfFrame();
    if (callback && !owner.Gone()) callback();
}

engine::RoutineHandle Timer::Schedule(std::function<void()> callback, float time, bool realTime,
                                      engine::Behaviour* owner) {
    if (time <= 0.0f) {
        if (callback) callback();
        return {};
    }
    return Ins()->StartRoutine(Once(std::move(callback), time, realTime, OwnerOf(owner)));
}

engine::RoutineHandle Timer::LoopTask(std::function<void()> callback, float time, bool realTime,
                                      engine::Behaviour* owner) {
    if (time <= 0.0f) return {};
    return Ins()->StartRoutine(Loop(std::move(callback), time, realTime, OwnerOf(owner)));
}

engine::RoutineHandle Timer::EndOfFrame(std::function<void()> callback, engine::Behaviour* owner) {
    return Ins()->StartRoutine(AtFrameEnd(std::move(callback), OwnerOf(owner)));
}

engine::RoutineHandle Timer::StartCoroutineByThis(engine::Routine routine) {
    return Ins()->StartRoutine(std::move(routine));
}

void Timer::StopByThis(engine::RoutineHandle handle) {
    if (!handle) return;
    // Reads the stored reference instead of calling Ins(), so stopping a routine does not create a
    // component.
    if (Timer* t = instance.Get()) t->StopRoutine(handle);
}

bool Timer::IsDialogShow() {
    return MenuStack::IsDialogShow();
}

void Timer::WaitDialog(std::function<void()> callback, float wait) {
    Timer* t = Ins();
    // An empty queue is the sign to start a routine, so this test must come before the push. The
    // routine waits a frame first, which leaves time for the push. A later call that finds entries
    // waiting only joins them, and its own wait is not used.
    if (t->WaitQueue.empty()) t->StartRoutine(t->DrainWhenFree(wait));
    t->WaitQueue.push_back(std::move(callback));
}

engine::Routine Timer::DrainWhenFree(float wait) {
    co_await engine::NextFrame();
    if (wait > 0.0f) co_await engine::WaitRealtime(wait);
    co_await engine::WaitRealtime(1.0);
    while (!WaitQueue.empty()) {
        if (IsDialogShow()) {
            co_await engine::WaitRealtime(0.5);
            continue;
        }
        // The entry is moved out and popped before it runs, because the callback may itself call
        // WaitDialog and change the queue.
        std::function<void()> next = std::move(WaitQueue.front());
        WaitQueue.pop_front();
        if (next) next();
    }
}

}  // namespace game
