#include "desktop/MainLoop.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"

namespace desktop {
namespace {

constexpr float kHeadlessDt = 1.0f / 60.0f;
constexpr float kMaxDt = 0.1f;  // a stall (debugger, drag) must not jump the game ahead
constexpr int kWindowWidth = 540;
constexpr int kWindowHeight = 960;

volatile std::sig_atomic_t quitSignal = 0;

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
        default:
            break;
    }
}

void PollEvents() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        engine::Input::HandleSdlEvent(e);
        if (e.type == SDL_QUIT) engine::Engine::RequestQuit();
        if (e.type == SDL_WINDOWEVENT) HandleWindowEvent(e.window);
    }
}

}  // namespace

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
    int64_t done = 0;
    while (KeepRunning(done, frames)) {
        engine::Engine::Step(kHeadlessDt);
        ++done;
    }
    return done;
}

std::optional<int64_t> RunWindowed(int64_t frames, WindowOverlay overlay) {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");  // our handlers take the quit path
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        engine::Log::Error(std::string("[Tilestack] SDL video could not start: ") + SDL_GetError());
        return std::nullopt;
    }
    SDL_Window* window =
        SDL_CreateWindow("Tilestack", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWindowWidth,
                         kWindowHeight, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_Renderer* renderer = nullptr;
    if (window) {
        renderer =
            SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
        if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!window || !renderer) {
        engine::Log::Error(std::string("[Tilestack] the window could not open: ") + SDL_GetError());
        if (window) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return std::nullopt;
    }
    engine::Log::Info("[Tilestack] window " + std::to_string(kWindowWidth) + "x" +
                      std::to_string(kWindowHeight));

    const int eventsHook =
        engine::Engine::AddFrameHook(engine::FramePhase::PlatformEvents, PollEvents);
    // Stands in for the renderer until it exists: a dark, empty frame.
    const int renderHook =
        engine::Engine::AddFrameHook(engine::FramePhase::Render, [renderer, overlay] {
            SDL_SetRenderDrawColor(renderer, 18, 18, 24, 255);
            SDL_RenderClear(renderer);
            if (overlay) overlay(renderer);
            SDL_RenderPresent(renderer);
        });

    using Clock = std::chrono::steady_clock;
    int64_t done = 0;
    auto last = Clock::now();
    while (KeepRunning(done, frames)) {
        const auto now = Clock::now();
        const float dt = std::chrono::duration<float>(now - last).count();
        last = now;
        engine::Engine::Step(std::clamp(dt, 0.0f, kMaxDt));
        ++done;
    }

    engine::Engine::RemoveFrameHook(eventsHook);
    engine::Engine::RemoveFrameHook(renderHook);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();  // all of SDL, so that its D-Bus connection is released too
    return done;
}

}  // namespace desktop
