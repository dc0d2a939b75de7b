/*
 * Drives the application frame by frame and works out how long a loop may sleep between frames.
 * Step clears the previous wake requests, then runs hooks, updates, routines, tweens, destroys and
 * a pending scene load in a fixed order over the shared engine state. SecondsUntilNextFrame looks
 * at the work left over and returns the shortest wait. Frame requests live apart from that state,
 * in a process-wide Wake with an atomic flag and a mutex, so other threads can make them. Quit
 * announces the end once, Shutdown tears down nodes and queues, and Reset also renews the state.
 */
#include "engine/core/Engine.h"

#include <algorithm>
#include <atomic>
#include <limits>
#include <mutex>
#include <string>

#include "engine/core/detail/EngineState.h"
#include "engine/core/detail/Lifecycle.h"
#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/tween/detail/TweenManager.h"

namespace engine {

using detail::Lifecycle;
using detail::State;

namespace {

void RunHooks(FramePhase phase) {
    auto& hooks = State().hooks;
    const size_t count = hooks.size();  // hooks added during the phase run from the next frame
    // Walks by index because a hook may add another and reallocate the vector; the size is checked
    // again in case the list shrinks meanwhile.
    for (size_t i = 0; i < count && i < hooks.size(); ++i) {
        if (hooks[i].phase != phase || !hooks[i].fn) continue;
        const auto fn = hooks[i].fn;  // the hook may remove itself, dropping the stored one
        Lifecycle::SafeCall("frame hook", *fn);
    }
}

void RunEndOfFrameCallbacks() {
    auto& s = State();
    if (s.endOfFrame.empty()) return;
    // Swapped with a kept buffer: callbacks added now run at the end of the next frame.
    s.endOfFrameRunning.swap(s.endOfFrame);
    for (auto& fn : s.endOfFrameRunning) Lifecycle::SafeCall("end-of-frame callback", fn);
    // Clearing keeps the capacity, so the two buffers swap back and forth without allocating anew
    // each frame.
    State().endOfFrameRunning.clear();
}

// Outside the engine state: other threads ask for frames while the main thread may renew it.
struct Wake {
    // Starts true, so the first wait is 0 and the first frame comes without anyone asking.
    std::atomic<bool> requested{true};
    std::mutex mutex;
    std::function<void()> wakeUp;
};

Wake& TheWake() {
    static Wake* wake = new Wake();  // posts from threads that outlive static destruction
    return *wake;
}

constexpr double kNever = std::numeric_limits<double>::infinity();

}  // namespace

// --- Frame ---

void Engine::Step(float unscaledDt) {
    auto& s = State();
    if (s.inFrame) {
        Log::Error("[Engine] Step called from inside a frame; ignored");
        return;
    }
    detail::WalkGuard guard;
    s.inFrame = true;
    // Cleared before any phase runs: a request or wish made during this frame must survive to
    // bring on the next one.
    TheWake().requested.store(false);
    s.frameWishAt = kNever;
    Time::BeginFrame(unscaledDt);

    RunHooks(FramePhase::PlatformEvents);
    // Calls held back while catching up stay pending, which makes SecondsUntilNextFrame return 0,
    // so the ordinary frame that drains them follows at once.
    if (!s.catchingUp) MainThread::Drain();
    RunHooks(FramePhase::Input);
    Lifecycle::RunPendingStarts();
    Lifecycle::RunUpdates(false);
    State().routines.ResumeFramePhase();
    detail::TweenManager::Instance().Advance();
    Lifecycle::RunUpdates(true);
    RunEndOfFrameCallbacks();
    State().routines.ResumeEndOfFramePhase();
    Lifecycle::RunPendingDestroys();
    SceneManager::RunPendingLoad();
    RunHooks(FramePhase::Render);

    // Hooks removed during the frame were only emptied; they can be erased now that the last walk
    // over the list is done.
    State().hooks.erase(std::remove_if(State().hooks.begin(), State().hooks.end(),
                                       [](const detail::FrameHook& h) { return !h.fn; }),
                        State().hooks.end());
    State().inFrame = false;
}

void Engine::CatchUp(double seconds) {
    auto& s = State();
    if (s.inFrame) return;
    s.catchingUp = true;
    Step(static_cast<float>(std::max(seconds, 0.0)));
    State().catchingUp = false;
}

bool Engine::IsCatchingUp() {
    return State().catchingUp;
}

bool Engine::InFrame() {
    return State().inFrame;
}

int Engine::AddFrameHook(FramePhase phase, std::function<void()> fn) {
    auto& s = State();
    const int id = s.nextHookId++;
    // Held by shared pointer, so RunHooks can keep a running hook alive by copying the pointer
    // rather than the function and its captures.
    s.hooks.push_back(
        {id, phase, fn ? std::make_shared<const std::function<void()>>(std::move(fn)) : nullptr});
    return id;
}

void Engine::RemoveFrameHook(int id) {
    auto& hooks = State().hooks;
    for (auto& h : hooks) {
        if (h.id == id) h.fn = nullptr;  // erased after the frame, so running walks stay valid
    }
    if (!State().inFrame) {
        std::erase_if(hooks, [](const detail::FrameHook& h) { return !h.fn; });
    }
}

void Engine::AtEndOfFrame(std::function<void()> fn) {
    if (fn) State().endOfFrame.push_back(std::move(fn));
}

// --- Idle ---

void Engine::RequestFrame() {
    auto& w = TheWake();
    // Ten requests between two frames thus cause one wake-up call.
    if (w.requested.exchange(true)) return;  // already asked since the last frame began
    std::lock_guard lock(w.mutex);
    // Runs with the mutex held, so the callback must not call SetWakeUp, which locks the same
    // mutex.
    if (w.wakeUp) w.wakeUp();
}

void Engine::RequestFrameIn(double seconds) {
    // Written as a negated test so that NaN also asks for a frame at once.
    if (!(seconds > 0.0)) {
        RequestFrame();
        return;
    }
    auto& s = State();
    // The earliest wish wins: at time 10, wishes for 5 and 2 seconds leave 12.
    s.frameWishAt = std::min(s.frameWishAt, Time::UnscaledTime() + seconds);
}

int Engine::AddWakeSource(std::function<double()> secondsUntilDue) {
    auto& s = State();
    // Shares its counter with frame hooks, so an id is unique across both lists, though each is
    // removed through its own function.
    const int id = s.nextHookId++;
    s.wakeSources.emplace_back(id, std::move(secondsUntilDue));
    return id;
}

void Engine::RemoveWakeSource(int id) {
    std::erase_if(State().wakeSources, [id](const auto& e) { return e.first == id; });
}

void Engine::SetWakeUp(std::function<void()> wakeUp) {
    auto& w = TheWake();
    std::lock_guard lock(w.mutex);
    w.wakeUp = std::move(wakeUp);
}

double Engine::SecondsUntilNextFrame() {
    auto& s = State();
    if (TheWake().requested.load() || MainThread::HasPending()) return 0.0;
    if (!s.pendingStarts.empty() || !s.pendingDestroys.empty() || !s.endOfFrame.empty() ||
        s.pendingScene)
        return 0.0;
    if (detail::TweenManager::Instance().Count() > 0) return 0.0;
    double due = s.routines.SecondsUntilDue();
    // An Update may count time towards something it shows (a clock bar, a countdown): such
    // behaviours are looked in on at a low rate, which costs no present unless it changes a pixel.
    if (due > s.idleUpdateSeconds && Lifecycle::AnyUpdating()) due = s.idleUpdateSeconds;
    if (s.frameWishAt != kNever) due = std::min(due, s.frameWishAt - Time::UnscaledTime());
    for (const auto& entry : s.wakeSources) {
        if (due <= 0.0) break;
        const std::function<double()>& fn = entry.second;
        // Starts at infinity, so a source that yields no value leaves the wait as it was.
        double source = kNever;
        Lifecycle::SafeCall("wake source", [&] { source = fn(); });
        due = std::min(due, source);
    }
    // A wish already past gives a negative wait: wished for 12, now 12.3, makes -0.3, returned as
    // 0.
    return std::max(due, 0.0);
}

void Engine::SetIdleUpdateInterval(double seconds) {
    // Infinity switches the limit off, because no wait can exceed it.
    State().idleUpdateSeconds = seconds > 0.0 ? seconds : kNever;
}

// --- Screen ---

void Engine::SetScreenSize(Vec2 size) {
    auto& s = State();
    if (s.screenSize == size) return;
    s.screenSize = size;
    // Takes the next number of the shared transform counter, so the size change ranks as newer
    // than each stamp that counter gave out before.
    s.screenStamp = ++s.transformStamp;
}
Vec2 Engine::ScreenSize() {
    return State().screenSize;
}
Rect Engine::ScreenRect() {
    return {0.0f, 0.0f, State().screenSize.x, State().screenSize.y};
}

// --- Application state ---

void Engine::SetPaused(bool paused) {
    if (State().paused == paused) return;
    // Stored before the broadcast, so a hook that calls IsPaused sees the new value.
    State().paused = paused;
    Lifecycle::Broadcast(Lifecycle::AppEvent::Pause, paused);
}

bool Engine::IsPaused() {
    return State().paused;
}

void Engine::SetFocus(bool focused) {
    if (State().focused == focused) return;
    State().focused = focused;
    Lifecycle::Broadcast(Lifecycle::AppEvent::Focus, focused);
}

bool Engine::HasFocus() {
    return State().focused;
}

// --- Quitting and teardown ---

void Engine::RequestQuit() {
    State().quitRequested.store(true);
}

bool Engine::IsQuitRequested() {
    return State().quitRequested.load();
}

void Engine::Quit() {
    auto& s = State();
    if (s.quitDone) return;
    // Set before any hook runs, so a hook that calls Quit again returns at once instead of
    // starting a second round.
    s.quitDone = true;
    s.quitRequested.store(true);
    Lifecycle::Broadcast(Lifecycle::AppEvent::Quit, true);
    auto hooks = State().quitHooks;  // a hook may remove hooks
    for (auto& [id, fn] : hooks) Lifecycle::SafeCall("quit hook", fn);
    Log::Info("[Engine] quit: OnApplicationQuit and " + std::to_string(hooks.size()) +
              " quit hook(s) ran");
}

bool Engine::HasQuit() {
    return State().quitDone;
}

int Engine::AddQuitHook(std::function<void()> fn) {
    auto& s = State();
    const int id = s.nextQuitHookId++;
    s.quitHooks.emplace_back(id, std::move(fn));
    return id;
}

void Engine::RemoveQuitHook(int id) {
    std::erase_if(State().quitHooks, [id](const auto& e) { return e.first == id; });
}

void Engine::Shutdown() {
    {
        detail::WalkGuard guard;
        auto& s = State();
        // Roots made by OnDestroy hooks are destroyed in later rounds.
        for (int round = 0; round < 16 && !s.roots.empty(); ++round) {
            // Destroying one root may run hooks that destroy another or change s.roots, so the
            // walk uses a separate list of Refs and skips those that have become null.
            std::vector<Ref<Node>> roots;
            for (auto& r : s.roots) roots.emplace_back(r.get());
            for (auto& r : roots) {
                if (auto* n = r.Get()) Lifecycle::DestroyNodeNow(n);
            }
        }
        // The queues are emptied after the nodes are gone, so whatever OnDestroy hooks queued is
        // dropped too.
        s.pendingDestroys.clear();
        s.pendingStarts.clear();
        s.pendingScene.reset();
        s.routines.Clear();
        detail::TweenManager::Instance().Clear();
        s.hooks.clear();
        s.endOfFrame.clear();
        s.wakeSources.clear();
        s.quitHooks.clear();
        s.sceneLoaded.clear();
    }
    MainThread::Reset();
}

void Engine::Reset() {
    Shutdown();
    // Renewed only after Shutdown, whose OnDestroy hooks still need the old state.
    detail::EngineState::Renew();
    Time::Reset();
    MainThread::Reset();
}

}  // namespace engine
