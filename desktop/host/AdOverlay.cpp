#include "desktop/host/AdOverlay.h"

#include <algorithm>
#include <cmath>

#include "desktop/host/DesktopHost.h"
#include "engine/input/Input.h"

namespace desktop {

AdLayout AdOverlay::Layout(const DesktopHost& host, int width, int height) {
    AdLayout layout;
    // An empty area gives the default layout, with no banner and nothing covered, so Draw paints
    // nothing.
    if (width <= 0 || height <= 0) return layout;
    if (host.IsBannerShown()) {
        // At 1280x720 the strip is 720 * 0.08 = 57.6, rounded to 58 pixels, and a bottom banner
        // starts at y 662. At least one pixel is kept in a tiny window.
        const int h = std::max(1, static_cast<int>(std::lround(height * kBannerShare)));
        layout.banner = SDL_Rect{0, host.IsBannerAtTop() ? 0 : height - h, width, h};
    }
    if (!host.IsAdPlaying()) return layout;
    layout.covered = true;
    // At 1280x720 the margin is 720 / 40 = 18 and the bar 720 / 120 = 6, so the track is 1244
    // wide. A quarter of the way through the ad, the fill is 311.
    const int margin = std::max(4, std::min(width, height) / 40);
    const int bar = std::max(4, height / 120);
    layout.countdownTrack = SDL_Rect{margin, margin, width - 2 * margin, bar};
    layout.countdownFill = layout.countdownTrack;
    layout.countdownFill.w =
        static_cast<int>(std::lround(layout.countdownTrack.w * host.AdProgress()));
    if (host.CanCloseAd()) {
        const int side = std::max(16, std::min(width, height) / 12);
        // The box hangs one margin below the countdown bar. At 1280x720 its side is 60, which puts
        // it at x 1202 and y 42.
        layout.closeButton = SDL_Rect{width - margin - side, margin + bar + margin, side, side};
    }
    return layout;
}

void AdOverlay::Draw(SDL_Renderer* renderer, const AdLayout& layout) {
    // Needed for the cover's alpha of 235, which lets a little of the game show through.
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    if (layout.banner) {
        SDL_SetRenderDrawColor(renderer, 58, 62, 74, 255);
        SDL_RenderFillRect(renderer, &*layout.banner);
        SDL_SetRenderDrawColor(renderer, 120, 126, 140, 255);
        SDL_RenderDrawRect(renderer, &*layout.banner);
    }
    if (!layout.covered) return;
    SDL_SetRenderDrawColor(renderer, 8, 8, 12, 235);
    SDL_RenderFillRect(renderer, nullptr);
    SDL_SetRenderDrawColor(renderer, 70, 70, 80, 255);
    SDL_RenderFillRect(renderer, &layout.countdownTrack);
    SDL_SetRenderDrawColor(renderer, 240, 190, 60, 255);
    SDL_RenderFillRect(renderer, &layout.countdownFill);
    if (layout.closeButton) {
        const SDL_Rect& b = *layout.closeButton;
        SDL_SetRenderDrawColor(renderer, 230, 230, 235, 255);
        SDL_RenderDrawRect(renderer, &b);
        const int inset = b.w / 4;
        SDL_RenderDrawLine(renderer, b.x + inset, b.y + inset, b.x + b.w - inset,
                           b.y + b.h - inset);
        SDL_RenderDrawLine(renderer, b.x + b.w - inset, b.y + inset, b.x + inset,
                           b.y + b.h - inset);
    }
}

bool AdOverlay::HandlePointer(DesktopHost& host, const AdLayout& layout, SDL_FPoint point,
                              bool released) {
    if (!released || !layout.closeButton) return false;
    const SDL_Rect& b = *layout.closeButton;
    // The right and bottom edges are outside: a box at x 1202 with side 60 takes 1202 up to, but
    // not including, 1262.
    const bool inside =
        point.x >= b.x && point.x < b.x + b.w && point.y >= b.y && point.y < b.y + b.h;
    return inside && host.CloseAdEarly();
}

void AdOverlay::Frame(DesktopHost& host, SDL_Renderer* renderer) {
    int width = 0;
    int height = 0;
    if (SDL_GetRendererOutputSize(renderer, &width, &height) != 0) return;
    const AdLayout layout = Layout(host, width, height);
    SDL_FPoint point = engine::Input::MousePosition();
    int windowWidth = 0;
    int windowHeight = 0;
    if (SDL_Window* window = SDL_RenderGetWindow(renderer)) {
        SDL_GetWindowSize(window, &windowWidth, &windowHeight);
    }
    if (windowWidth > 0 && windowHeight > 0) {
        // The pointer comes in window units, while the layout uses output pixels, and the two
        // differ on high-density screens. With a 640-wide window and a 1280-wide output, x 320
        // becomes 640.
        point.x *= static_cast<float>(width) / windowWidth;
        point.y *= static_cast<float>(height) / windowHeight;
    }
    if (HandlePointer(host, layout, point, engine::Input::GetMouseButtonUp(0))) {
        // The ad has just closed, so the old layout is stale; a new one keeps the cover from being
        // drawn for one more frame.
        Draw(renderer, Layout(host, width, height));
        return;
    }
    Draw(renderer, layout);
}

}  // namespace desktop
