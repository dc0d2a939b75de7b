/*
 * Keeps the clip state shared by the drawing backends and provides two rectangle helpers. Clip
 * changes are worked out here and passed on through ApplyClip, so a backend needs no stack of its
 * own. Frame start and end are forwarded to the backend's hooks.
 */
#include "engine/render/Renderer.h"

#include <algorithm>

namespace engine {

const char* DrawKindName(DrawKind kind) {
    switch (kind) {
        case DrawKind::Image:
            return "image";
        case DrawKind::Text:
            return "text";
        case DrawKind::Geometry:
            return "geometry";
    }
    return "?";
}

void Renderer::BeginFrame(Vec2 canvasSize, Color clear) {
    canvasSize_ = canvasSize;
    // Pushes left over from the last frame are dropped here; ApplyClip then tells the backend that
    // no clip is in force.
    clip_.reset();
    clipStack_.clear();
    OnBeginFrame(clear);
    ApplyClip(clip_);
}

void Renderer::PushClip(const Rect& canvasRect) {
    // Saves the whole previous state, including no clip, so PopClip can restore it exactly.
    clipStack_.push_back(clip_);
    clip_ = clip_ ? Intersect(*clip_, canvasRect) : canvasRect;
    ApplyClip(clip_);
}

void Renderer::PopClip() {
    if (clipStack_.empty()) return;
    clip_ = clipStack_.back();
    clipStack_.pop_back();
    ApplyClip(clip_);
}

void Renderer::SetClip(const std::optional<Rect>& canvasRect) {
    clipStack_.clear();
    // The stack is emptied even when the rect is unchanged; just the backend call is skipped.
    if (clip_ == canvasRect) return;
    clip_ = canvasRect;
    ApplyClip(clip_);
}

void Renderer::EndFrame() {
    OnEndFrame();
}

Rect Intersect(const Rect& a, const Rect& b) {
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.x + a.width, b.x + b.width);
    const float y1 = std::min(a.y + a.height, b.y + b.height);
    // Rects that do not meet would get a negative size: spans 0..10 and 20..30 yield 10 - 20 =
    // -10, clamped to 0.
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

Rect BoundsOf(const std::array<Vec2, 4>& c) {
    float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    for (const Vec2& p : c) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace engine
