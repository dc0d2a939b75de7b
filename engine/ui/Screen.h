#pragma once
// Screen: the window and the root canvas. The root canvas follows the "expand" scaler of the
// reference resolution 1080x1920: scale = min(windowW / 1080, windowH / 1920) and the canvas is
// window size / scale, so it holds at least 1080x1920 units and covers the whole window; content
// laid out over a centred 1080x1920 rect is letterboxed. Changing the window size updates
// Engine::SetScreenSize, so root nodes lay out over the canvas rect (0, 0)-(CanvasSize()).
//
// Spaces: screen pixels have their origin top-left, y down (SDL, the pointer); canvas units
// are reference pixels with the origin bottom-left, y up (the node tree). The safe area is in
// screen pixels as a Rect whose (x, y) is its bottom-left corner counted from the window's
// bottom-left (as phones report it); on the desktop it is the whole window.

#include "engine/core/Math.h"

namespace engine {

class Screen {
  public:
    static constexpr Vec2 kReferenceResolution{1080.0f, 1920.0f};
    static constexpr int kDefaultWidth = 540;
    static constexpr int kDefaultHeight = 960;

    // Window size in pixels (at least 1 x 1); the safe area follows unless one was set.
    static void SetWindowSize(int width, int height);
    static int Width();
    static int Height();
    static Vec2 WindowSize();
    static float Scale();      // window pixels per canvas unit
    static Vec2 CanvasSize();  // in canvas units
    static Rect CanvasRect();  // (0, 0, CanvasSize())

    static Rect SafeArea();  // window pixels, bottom-left origin
    static void SetSafeArea(const Rect& pixels);
    static void ClearSafeArea();   // back to the whole window
    static Rect SafeAreaCanvas();  // the safe area in canvas units

    // Window pixels (top-left origin, y down, as SDL reports the pointer) to canvas units: the
    // converter EventSystem::SetWindowToCanvas takes.
    static Vec2 ScreenToCanvas(Vec2 screenPixel);
    static Vec2 CanvasToScreen(Vec2 canvasPoint);

    // The expand scaler's result for a window size, without changing anything.
    struct Fit {
        float scale;
        Vec2 canvasSize;
    };
    static Fit ExpandFit(int width, int height);

    // The default window (540 x 960), no safe area; Engine::SetScreenSize follows.
    static void Reset();
};

}  // namespace engine
