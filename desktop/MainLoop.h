#pragma once
// The program's frame loops around Engine::Step: headless (fixed 1/60 s frames with the
// recording renderer, 60 a second of real time, or as fast as it can for a set number of frames)
// and windowed (SDL2 window and renderer, dt from a steady clock; a resize updates
// engine::Screen and so the canvas). Without a frame limit the window is idle when nothing is
// pending: it waits on SDL events until Engine::SecondsUntilNextFrame is due, then catches the
// clock up (Engine::CatchUp) before input is read. Both stop when a quit is requested (window
// close, SIGINT / SIGTERM, Engine::RequestQuit) or after `frames` frames (frames < 0: no
// limit); the caller then runs the quit path.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Window;

namespace desktop {

constexpr const char* kWindowTitle = "Tilestack";
constexpr const char* kIconAsset = "Icon.png";  // the game's icon, in the assets folder
// A third of the reference canvas: the smallest size at which every text still reads and every
// button still takes a click.
constexpr int kMinWindowWidth = 360;
constexpr int kMinWindowHeight = 640;

// The game's window (portrait 540 x 960, resizable, no smaller than the minimum, with the game's
// icon); null when SDL cannot make it. SDL video must be up.
SDL_Window* OpenGameWindow();
// The icon as a new surface (the caller frees it); null when missing or unreadable.
SDL_Surface* LoadWindowIcon();

// True when DISPLAY or WAYLAND_DISPLAY is set.
bool HasDisplay();

// SIGINT and SIGTERM ask the loops to quit instead of killing the process.
void InstallQuitSignalHandlers();

// Returns the number of frames run.
int64_t RunHeadless(int64_t frames);

// Drawn over each frame just before it is presented (the desktop host's ads).
using WindowOverlay = std::function<void(SDL_Renderer*)>;

struct WindowedRun {
    int64_t frames = 0;
    int64_t presented = 0;  // frames that reached the screen (unchanged ones are not presented)
    bool screenshotFailed = false;  // one was asked for and could not be written (logged)
};

// Opens the game's window (OpenGameWindow) and runs frames in it; with a
// screenshot file, writes a PNG of the window as the last frame left it. Nothing is returned
// if SDL or the window could not be set up (logged).
// overlayState: a number that changes whenever the overlay would draw something else, so that
// an unchanged frame under it need not be presented. With gameControllers, SDL game controllers
// are opened as they are plugged in and feed the input.
std::optional<WindowedRun> RunWindowed(int64_t frames, const std::string& screenshotFile = {},
                                       WindowOverlay overlay = {},
                                       std::function<uint64_t()> overlayState = {},
                                       bool gameControllers = false);

}  // namespace desktop
