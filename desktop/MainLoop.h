#pragma once
// The program's frame loops around Engine::Step: headless (fixed 1/60 s frames, no sleeping,
// the recording renderer) and windowed (SDL2 window and renderer, dt from a steady clock; a
// resize updates engine::Screen and so the canvas). Both stop when a quit is
// requested (window close, SIGINT / SIGTERM, Engine::RequestQuit) or after `frames` frames
// (frames < 0: no limit); the caller then runs the quit path.

#include <cstdint>
#include <optional>
#include <string>

namespace desktop {

// True when DISPLAY or WAYLAND_DISPLAY is set.
bool HasDisplay();

// SIGINT and SIGTERM ask the loops to quit instead of killing the process.
void InstallQuitSignalHandlers();

// Returns the number of frames run.
int64_t RunHeadless(int64_t frames);

struct WindowedRun {
    int64_t frames = 0;
    bool screenshotFailed = false;  // one was asked for and could not be written (logged)
};

// Opens the "Tilestack" window (portrait 540 x 960, resizable) and runs frames in it; with a
// screenshot file, writes a PNG of the window as the last frame left it. Nothing is returned
// if SDL or the window could not be set up (logged).
std::optional<WindowedRun> RunWindowed(int64_t frames, const std::string& screenshotFile = {});

}  // namespace desktop
