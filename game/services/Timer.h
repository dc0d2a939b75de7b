#pragma once
// Timer: the scheduler every screen uses for delayed, repeating and end-of-frame callbacks.
// Its routines run on one persistent component ("Timer[auto]", made on first use), so they
// outlive the screen that started them. A callback given an owner belongs to that component:
// it is dropped, never run, once the owner is destroyed, so it may use the owner freely:
//   Timer::Schedule([this] { ReleaseStart(); }, kStartDelay, false, this);

#include <deque>
#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace game {

class Timer : public engine::Behaviour {
  public:
    static Timer* Ins();  // the component, made on first use

    // Once after `time` seconds (real seconds, or scaled game time that a time scale of 0
    // holds back). time <= 0 runs it at once, inside the call, and returns an empty handle.
    static engine::RoutineHandle Schedule(std::function<void()> callback, float time,
                                          bool realTime, engine::Behaviour* owner = nullptr);
    // Every `time` seconds for ever (or until its owner is destroyed), first after one period;
    // time <= 0 starts nothing.
    static engine::RoutineHandle LoopTask(std::function<void()> callback, float time,
                                          bool realTime, engine::Behaviour* owner = nullptr);
    // Once at the end of the current frame.
    static engine::RoutineHandle EndOfFrame(std::function<void()> callback,
                                            engine::Behaviour* owner = nullptr);
    static engine::RoutineHandle StartCoroutineByThis(engine::Routine routine);
    static void StopByThis(engine::RoutineHandle handle);  // an empty or stale handle is ignored

    // True while a dialog lies over the main page of the view stack.
    static bool IsDialogShow();
    // Runs the callback once no dialog is shown: not before one frame, `wait` real seconds
    // (when > 0) and one more second; then checks every 0.5 real seconds. Queued in order.
    static void WaitDialog(std::function<void()> callback, float wait);

  private:
    // The callback's owner: none, or one that must still live when it is due.
    struct Owner {
        engine::Ref<engine::Behaviour> ref;
        bool owned = false;
        bool Gone() const { return owned && !ref; }
    };
    static Owner OwnerOf(engine::Behaviour* owner) { return {engine::Ref(owner), owner != nullptr}; }
    static engine::Routine Once(std::function<void()> callback, float time, bool realTime,
                                Owner owner);
    static engine::Routine Loop(std::function<void()> callback, float time, bool realTime,
                                Owner owner);
    static engine::Routine AtFrameEnd(std::function<void()> callback, Owner owner);
    engine::Routine DrainWhenFree(float wait);

    std::deque<std::function<void()>> WaitQueue;
};

}  // namespace game
