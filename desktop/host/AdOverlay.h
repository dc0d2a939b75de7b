#pragma once
// AdOverlay: how the desktop host's ads look in the window. A banner keeps a strip at the
// bottom (or top) of the window; an interstitial or rewarded video covers the whole window with
// a countdown bar and, once it may be closed, a close box in the top right corner. The layout is
// plain arithmetic so it is checked without a window; Draw and HandlePointer are the window's.

#include <SDL.h>

#include <optional>

namespace desktop {

class DesktopHost;

struct AdLayout {
    std::optional<SDL_Rect> banner;       // the strip the banner keeps
    bool covered = false;                 // an ad covers the window
    SDL_Rect countdownTrack{};            // the countdown bar's full length
    SDL_Rect countdownFill{};             // what has run of it
    std::optional<SDL_Rect> closeButton;  // present when the ad may be closed
};

class AdOverlay {
  public:
    static constexpr float kBannerShare = 0.08f;  // of the window height

    static AdLayout Layout(const DesktopHost& host, int width, int height);
    static void Draw(SDL_Renderer* renderer, const AdLayout& layout);
    // A release of the left button on the close box closes the ad. Point in layout pixels.
    static bool HandlePointer(DesktopHost& host, const AdLayout& layout, SDL_FPoint point,
                              bool released);
    // One window frame: the pointer (window coordinates scaled to the renderer's pixels), then
    // the drawing over the game's frame.
    static void Frame(DesktopHost& host, SDL_Renderer* renderer);
};

}  // namespace desktop
