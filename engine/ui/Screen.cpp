/*
 * Keeps the window size, the canvas fit derived from it and an optional safe area in one static
 * state, and converts between pixels and canvas units with that fit. Size changes go through
 * SetWindowSize, which recomputes the fit and passes the canvas size on to the Engine.
 */
#include "engine/ui/Screen.h"

#include <algorithm>
#include <optional>

#include "engine/core/Engine.h"

namespace engine {
namespace {

struct ScreenState {
    int width = Screen::kDefaultWidth;
    int height = Screen::kDefaultHeight;
    Screen::Fit fit = Screen::ExpandFit(Screen::kDefaultWidth, Screen::kDefaultHeight);
    std::optional<Rect> safeArea;
};

// Built on first use, so it is ready even for callers during static initialisation.
ScreenState& State() {
    static ScreenState state;
    return state;
}

}  // namespace

// Sizes below 1 count as 1, which keeps the scale above zero. For 1920x1080 the scale is min(1.78,
// 0.5625) = 0.5625 and the canvas is about 3413 x 1920.
Screen::Fit Screen::ExpandFit(int width, int height) {
    const float w = static_cast<float>(std::max(1, width));
    const float h = static_cast<float>(std::max(1, height));
    const float scale = std::min(w / kReferenceResolution.x, h / kReferenceResolution.y);
    return {scale, {w / scale, h / scale}};
}

void Screen::SetWindowSize(int width, int height) {
    auto& s = State();
    s.width = std::max(1, width);
    s.height = std::max(1, height);
    s.fit = ExpandFit(s.width, s.height);
    Engine::SetScreenSize(s.fit.canvasSize);
}

int Screen::Width() {
    return State().width;
}
int Screen::Height() {
    return State().height;
}
Vec2 Screen::WindowSize() {
    return {static_cast<float>(State().width), static_cast<float>(State().height)};
}
float Screen::Scale() {
    return State().fit.scale;
}
Vec2 Screen::CanvasSize() {
    return State().fit.canvasSize;
}
Rect Screen::CanvasRect() {
    const Vec2 size = CanvasSize();
    return {0, 0, size.x, size.y};
}

Rect Screen::SafeArea() {
    const auto& s = State();
    return s.safeArea ? *s.safeArea
                      : Rect{0, 0, static_cast<float>(s.width), static_cast<float>(s.height)};
}

void Screen::SetSafeArea(const Rect& pixels) {
    State().safeArea = pixels;
}

void Screen::ClearSafeArea() {
    State().safeArea.reset();
}

// Only scaled, not flipped: both spaces count from the bottom-left.
Rect Screen::SafeAreaCanvas() {
    const Rect px = SafeArea();
    const float k = 1.0f / Scale();
    return {px.x * k, px.y * k, px.width * k, px.height * k};
}

// In a 540x960 window the scale is 0.5, so pixel (270, 0) becomes (540, 1920), the middle of the
// top edge.
Vec2 Screen::ScreenToCanvas(Vec2 p) {
    const float k = 1.0f / Scale();
    return {p.x * k, (static_cast<float>(State().height) - p.y) * k};
}

Vec2 Screen::CanvasToScreen(Vec2 p) {
    const float k = Scale();
    return {p.x * k, static_cast<float>(State().height) - p.y * k};
}

void Screen::Reset() {
    State().safeArea.reset();
    SetWindowSize(kDefaultWidth, kDefaultHeight);
}

}  // namespace engine
