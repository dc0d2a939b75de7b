#include "desktop/MainLoop.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>

#include "engine/assets/Assets.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/render/headless/HeadlessRenderer.h"
#include "engine/render/sdl/SdlRenderer.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UISystem.h"

namespace desktop {
namespace {

constexpr float kHeadlessDt = 1.0f / 60.0f;
constexpr float kMaxDt = 0.1f;  // a stall (debugger, drag) must not jump the game ahead
// An idle wait wakes at least this often to notice SIGINT / SIGTERM, without stepping.
constexpr int kSignalCheckMs = 250;
constexpr int kWindowWidth = engine::Screen::kDefaultWidth;
constexpr int kWindowHeight = engine::Screen::kDefaultHeight;

volatile std::sig_atomic_t quitSignal = 0;
engine::SdlRenderer* windowRenderer = nullptr;  // while RunWindowed runs

extern "C" void OnQuitSignal(int) {
    quitSignal = 1;
}

// The loop condition; a signal becomes a normal quit request here, on the main thread.
bool KeepRunning(int64_t done, int64_t frames) {
    if (quitSignal) engine::Engine::RequestQuit();
    return !engine::Engine::IsQuitRequested() && (frames < 0 || done < frames);
}

void HandleWindowEvent(const SDL_WindowEvent& e) {
    switch (e.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            engine::Engine::SetFocus(true);
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            engine::Engine::SetFocus(false);
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
            engine::Engine::SetPaused(true);
            break;
        case SDL_WINDOWEVENT_RESTORED:
            engine::Engine::SetPaused(false);
            break;
        case SDL_WINDOWEVENT_CLOSE:
            engine::Engine::RequestQuit();
            break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            engine::Screen::SetWindowSize(e.data1, e.data2);
            if (windowRenderer) windowRenderer->PresentNextFrame();
            break;
        case SDL_WINDOWEVENT_EXPOSED:  // the window's pixels were lost: this frame redraws them
            if (windowRenderer) windowRenderer->PresentNextFrame();
            break;
        default:
            break;
    }
}

void PollEvents() {
    if (engine::Engine::IsCatchingUp()) return;  // input belongs to the frame after
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        engine::Input::HandleSdlEvent(e);
        if (e.type == SDL_QUIT) engine::Engine::RequestQuit();
        if (e.type == SDL_WINDOWEVENT) HandleWindowEvent(e.window);
    }
}

}  // namespace

SDL_Window* OpenGameWindow() {
    SDL_Window* window =
        SDL_CreateWindow(kWindowTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                         kWindowWidth, kWindowHeight, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) return nullptr;
    SDL_SetWindowMinimumSize(window, kMinWindowWidth, kMinWindowHeight);
    if (SDL_Surface* icon = LoadWindowIcon()) {
        SDL_SetWindowIcon(window, icon);
        SDL_FreeSurface(icon);
    } else {
        engine::Log::Warning("[Tilestack] no window icon: " + std::string(SDL_GetError()));
    }
    return window;
}

SDL_Surface* LoadWindowIcon() {
    const auto file = engine::Assets::Find(kIconAsset);
    if (!file) {
        SDL_SetError("%s is not in the assets folder", kIconAsset);
        return nullptr;
    }
    return IMG_Load(file->string().c_str());
}

bool HasDisplay() {
    auto set = [](const char* name) {
        const char* v = std::getenv(name);
        return v && *v;
    };
    return set("DISPLAY") || set("WAYLAND_DISPLAY");
}

void InstallQuitSignalHandlers() {
    std::signal(SIGINT, OnQuitSignal);
    std::signal(SIGTERM, OnQuitSignal);
}

int64_t RunHeadless(int64_t frames) {
    engine::HeadlessRenderer renderer;
    engine::Screen::Reset();
    engine::UISystem::Install(&renderer);
    int64_t done = 0;
    using Clock = std::chrono::steady_clock;
    const auto frameTime = std::chrono::duration_cast<Clock::duration>(
        std::chrono::duration<double>(kHeadlessDt));
    auto next = Clock::now();
    while (KeepRunning(done, frames)) {
        engine::Engine::Step(kHeadlessDt);
        ++done;
        if (frames >= 0) continue;  // a set number of frames runs as fast as it can
        next += frameTime;
        const auto now = Clock::now();
        if (next < now - frameTime) next = now;  // fell behind: no burst of frames to catch up
        std::this_thread::sleep_until(next);
    }
    engine::UISystem::Install(nullptr);
    return done;
}

std::optional<WindowedRun> RunWindowed(int64_t frames, const std::string& screenshotFile,
                                       WindowOverlay overlay,
                                       std::function<uint64_t()> overlayState,
                                       bool gameControllers) {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");  // our handlers take the quit path
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        engine::Log::Error(std::string("[Tilestack] SDL video could not start: ") + SDL_GetError());
        return std::nullopt;
    }
    if (gameControllers && SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0)
        engine::Log::Warning(std::string("[Tilestack] no game controllers: ") + SDL_GetError());
    SDL_Window* window = OpenGameWindow();
    std::unique_ptr<engine::SdlRenderer> renderer =
        window ? engine::SdlRenderer::Create(window) : nullptr;
    if (!window || !renderer) {
        engine::Log::Error(std::string("[Tilestack] the window could not open: ") + SDL_GetError());
        if (window) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return std::nullopt;
    }
    int width = kWindowWidth, height = kWindowHeight;
    SDL_GetWindowSize(window, &width, &height);
    engine::Screen::SetWindowSize(width, height);
    engine::Log::Info("[Tilestack] window " + std::to_string(width) + "x" + std::to_string(height));

    const int eventsHook =
        engine::Engine::AddFrameHook(engine::FramePhase::PlatformEvents, PollEvents);
    renderer->SetOverlay(std::move(overlay), std::move(overlayState));
    windowRenderer = renderer.get();
    engine::UISystem::Install(renderer.get());
    const Uint32 wakeEvent = SDL_RegisterEvents(1);
    if (wakeEvent != static_cast<Uint32>(-1)) {
        engine::Engine::SetWakeUp([wakeEvent] {
            SDL_Event e{};
            e.type = wakeEvent;
            SDL_PushEvent(&e);
        });
    }

    // Frames come no faster than the display refreshes, whether or not vsync holds them back
    // (it does not under Xvfb).
    SDL_DisplayMode mode{};
    const int display = SDL_GetWindowDisplayIndex(window);
    const double minFrame = SDL_GetCurrentDisplayMode(display < 0 ? 0 : display, &mode) == 0 &&
                                    mode.refresh_rate > 0
                                ? 1.0 / mode.refresh_rate
                                : kHeadlessDt;

    using Clock = std::chrono::steady_clock;
    WindowedRun run;
    auto last = Clock::now();
    bool waited = false;  // idle since the last frame
    while (KeepRunning(run.frames, frames)) {
        // Wait for an event (left queued for the frame) or the display's next refresh, and
        // without a frame limit also for the engine's due time; idle, that is a long wait.
        while (KeepRunning(run.frames, frames) && !SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT)) {
            const double since = std::chrono::duration<double>(Clock::now() - last).count();
            const double due = frames < 0 ? engine::Engine::SecondsUntilNextFrame() : 0.0;
            const double left = std::max(due, minFrame) - since;
            if (left <= 0.0) break;
            const double ms = std::ceil(left * 1000.0);
            SDL_WaitEventTimeout(nullptr, ms < kSignalCheckMs ? static_cast<int>(ms)
                                                              : kSignalCheckMs);
            waited = true;
        }
        if (!KeepRunning(run.frames, frames)) break;
        const auto now = Clock::now();
        const double dt = std::chrono::duration<double>(now - last).count();
        last = now;
        if (waited && dt > kMaxDt && !SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT)) {
            // The wait ran out with nothing to read: one frame counts all of it.
            engine::Engine::Step(static_cast<float>(dt));
        } else if (waited && dt > kMaxDt) {
            // Nothing moved during the wait: count it in one frame that reads no input, so the
            // frame that does starts its animations with an ordinary dt.
            engine::Engine::CatchUp(dt - kHeadlessDt);
            engine::Engine::Step(kHeadlessDt);
        } else {
            engine::Engine::Step(std::clamp(static_cast<float>(dt), 0.0f, kMaxDt));
        }
        waited = false;
        ++run.frames;
    }
    run.presented = renderer->PresentedFrames();
    engine::Engine::SetWakeUp(nullptr);
    windowRenderer = nullptr;

    if (!screenshotFile.empty()) {
        // The tree is as the last frame left it: drawing it once more gives that frame.
        renderer->CaptureNextFrame();
        engine::UISystem::RenderNow();
        auto shot = renderer->TakeCapture();
        run.screenshotFailed = !shot || !shot->SavePng(screenshotFile);
        if (run.screenshotFailed)
            engine::Log::Error("[Tilestack] no screenshot written to " + screenshotFile);
        else
            engine::Log::Info("[Tilestack] screenshot " + screenshotFile);
    }

    engine::Engine::RemoveFrameHook(eventsHook);
    engine::UISystem::Install(nullptr);
    renderer.reset();
    SDL_DestroyWindow(window);
    engine::Input::Reset();  // closes the controllers while SDL is still up
    SDL_Quit();  // all of SDL, so that its D-Bus connection is released too
    return run;
}

}  // namespace desktop
