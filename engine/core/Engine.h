#pragma once
// Engine: the frame loop and the application's life. One frame, Engine::Step(dt), runs the same
// headless and windowed, in this order:
//   1 PlatformEvents hooks   2 MainThread::Post queue   3 Input hooks (pointer and key dispatch)
//   4 pending Starts   5 Update   6 routines resumed   7 tweens advanced (completions in
//   creation order)   8 LateUpdate   9 end-of-frame callbacks and EndOfFrame routines
//   10 deferred destroys (then a scene load asked for during the frame)   11 Render hooks
// Other layers plug into phases 1, 3 and 11 with AddFrameHook.
//
// Idle: a loop asks SecondsUntilNextFrame after each frame and may wait that long (on events,
// in a window) before the next Step. Input, posted calls, tweens, routines, wake sources and
// frame requests all shorten the wait, and behaviours with an Update keep it to the idle update
// interval; with nothing pending it is infinite.

#include <functional>

#include "engine/core/Math.h"

namespace engine {

enum class FramePhase { PlatformEvents, Input, Render };

class Engine {
  public:
    // --- Frame ---
    static void Step(float unscaledDt);  // runs one frame; dt < 0 is taken as 0
    static bool InFrame();               // true while Step runs
    // Runs one frame over an idle gap of `seconds`, so that time-keeping behaviours count it,
    // without draining posted calls; a window holds its input back (IsCatchingUp) for the
    // frame after, which then starts animations with an ordinary dt.
    static void CatchUp(double seconds);
    static bool IsCatchingUp();  // true while CatchUp's frame runs
    static int AddFrameHook(FramePhase phase, std::function<void()> fn);  // returns its id
    static void RemoveFrameHook(int id);  // takes effect at once, even within the phase
    static void AtEndOfFrame(std::function<void()> fn);  // one-shot, this frame's phase 9

    // --- Idle ---
    // The next frame at once. Any thread: a loop waiting on events is woken (SetWakeUp).
    static void RequestFrame();
    // A frame within `seconds` real seconds. The wish lasts until the next frame begins, so a
    // behaviour waiting for a moment in Update asks again each frame.
    static void RequestFrameIn(double seconds);
    // Another system's wait: returns the real seconds until it needs a frame (0 at once,
    // infinity for nothing pending); asked after each frame. Returns its id.
    static int AddWakeSource(std::function<double()> secondsUntilDue);
    static void RemoveWakeSource(int id);
    // How RequestFrame wakes a waiting loop (the window pushes an SDL event); null for none.
    static void SetWakeUp(std::function<void()> wakeUp);
    // Real seconds from now until a frame is needed: 0 while a request, a posted call, a tween,
    // a pending Start or destroy or a frame-counted wait is pending; infinity when nothing is.
    static double SecondsUntilNextFrame();
    // While some behaviour overrides Update or LateUpdate, idle frames come at least this often
    // (default 0.1 s; 0 or less: never), since such a hook may count time towards what it shows.
    static void SetIdleUpdateInterval(double seconds);

    // --- Screen: the parent rect of root nodes, in reference pixels (default 1080 x 1920) ---
    static void SetScreenSize(Vec2 size);
    static Vec2 ScreenSize();
    static Rect ScreenRect();  // (0, 0, width, height)

    // --- Application state: broadcast to every Behaviour that has woken, on change only ---
    static void SetPaused(bool paused);  // OnApplicationPause(paused)
    static bool IsPaused();
    static void SetFocus(bool focused);  // OnApplicationFocus(focused)
    static bool HasFocus();

    // --- Quitting and teardown ---
    static void RequestQuit();  // any thread, also from a signal handler; the loop then quits
    static bool IsQuitRequested();
    // The quit path, exactly once: OnApplicationQuit on every woken Behaviour, then the quit
    // hooks in the order they were added. Later calls do nothing.
    static void Quit();
    static bool HasQuit();
    static int AddQuitHook(std::function<void()> fn);  // returns its id
    static void RemoveQuitHook(int id);
    // Destroys every node (OnDisable / OnDestroy run), routine, tween, hook and queued call.
    static void Shutdown();
    // Shutdown, then a fresh engine: time, screen size, quit and pause state back to defaults.
    static void Reset();
};

// A fresh engine for the scope of a test: Reset on construction, Shutdown on destruction.
class EngineInstance {
  public:
    EngineInstance() { Engine::Reset(); }
    ~EngineInstance() { Engine::Shutdown(); }
    EngineInstance(const EngineInstance&) = delete;
    EngineInstance& operator=(const EngineInstance&) = delete;
};

}  // namespace engine
