#pragma once
// Renderer: what the UI draws through, in canvas units (reference pixels, origin bottom-left,
// y up). Two backends: SdlRenderer (the window) and HeadlessRenderer (records what would be
// drawn, for tests and servers). A frame is BeginFrame, then per drawn graphic one BeginItem and
// its quads or triangles, then EndFrame. Textures are drawn with straight-alpha tinting: the
// colour multiplies the texel, alpha included.

#include <array>
#include <compare>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/PixelImage.h"

namespace engine {

class Node;
class Texture;

// A vertex of free geometry; uv in texture coordinates 0..1, v down (ignored without texture).
struct Vertex {
    Vec2 position;
    Color color;
    Vec2 uv;
};

enum class DrawKind { Image, Text, Geometry };
const char* DrawKindName(DrawKind kind);

// The sort key of a canvas layer; layers draw in ascending key.
struct LayerKey {
    int sortingLayer = 0;
    int sortingOrder = 0;
    auto operator<=>(const LayerKey&) const = default;
};

// What the draws that follow belong to: one drawn graphic.
struct DrawItem {
    DrawKind kind = DrawKind::Image;
    const Node* node = nullptr;
    std::string_view label;  // sprite name, the text shown, or "" for geometry
    std::array<Vec2, 4>
        corners;  // the graphic's rect: bottom-left, top-left, top-right, bottom-right
    Color color;  // its colour with the effective alpha
    LayerKey layer;
};

class Renderer {
  public:
    virtual ~Renderer() = default;

    // False for the headless backend: nothing is rasterised, so graphics may skip pixel work
    // (text textures) and only report what they would draw.
    virtual bool DrawsPixels() const = 0;

    // Starts a frame over a canvas of the given size, cleared to a colour; no clip.
    void BeginFrame(Vec2 canvasSize, Color clear);
    virtual void BeginItem(const DrawItem& item) { (void)item; }
    // A textured (or, with texture null, plain) quad. uv: (x, y) is the top-left texel corner,
    // v down. Corners: bottom-left, top-left, top-right, bottom-right in canvas units.
    virtual void DrawQuad(Texture* texture, const Rect& uv, const std::array<Vec2, 4>& corners,
                          Color color) = 0;
    // Indexed triangles (three indices each), texture optional.
    virtual void DrawGeometry(Texture* texture, std::span<const Vertex> vertices,
                              std::span<const int> indices) = 0;
    // Clipping to canvas rects: a push intersects with the current clip; SetClip replaces the
    // whole stack with one rect (or none).
    void PushClip(const Rect& canvasRect);
    void PopClip();
    void SetClip(const std::optional<Rect>& canvasRect);
    const std::optional<Rect>& CurrentClip() const { return clip_; }
    void EndFrame();
    // The pixels drawn so far this frame (SdlRenderer only; call between BeginFrame and EndFrame).
    virtual std::optional<PixelImage> ReadPixels() { return std::nullopt; }

    Vec2 CanvasSize() const { return canvasSize_; }

  protected:
    virtual void OnBeginFrame(Color clear) = 0;
    virtual void OnEndFrame() = 0;
    virtual void ApplyClip(const std::optional<Rect>& canvasRect) = 0;

  private:
    Vec2 canvasSize_{1080.0f, 1920.0f};
    std::optional<Rect> clip_;
    std::vector<std::optional<Rect>> clipStack_;
};

// The overlap of two rects (zero size when they do not meet).
Rect Intersect(const Rect& a, const Rect& b);
// The axis-aligned bounds of four corners.
Rect BoundsOf(const std::array<Vec2, 4>& corners);

}  // namespace engine
