#pragma once
// HeadlessRenderer: draws nothing and records one DrawRecord per drawn graphic, so tests and
// headless runs can ask what the screen shows: is a text visible, which node is on top at a
// point, which sprite a node shows. Records of the last frame stay until the next BeginFrame.

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/render/Renderer.h"

namespace engine {

struct DrawRecord {
    DrawKind kind = DrawKind::Image;
    Ref<Node> node;
    std::string label;  // sprite name, the text shown (rich-text tags removed), "" for geometry
    std::array<Vec2, 4> corners;  // bottom-left, top-left, top-right, bottom-right
    Rect rect;                    // bounds of the corners
    Color color;                  // colour with the effective alpha
    LayerKey layer;
    std::optional<Rect> clip;  // the mask clip in force
    int quads = 0;             // quads and triangles it drew
    int triangles = 0;

    std::string NodePath() const;  // "Root/Child/Leaf", "" once the node is gone
    // Inside its corners and its clip.
    bool Covers(Vec2 canvasPoint) const;
    // Some of it shows: alpha above zero, on the canvas and not clipped away.
    bool IsVisible(Vec2 canvasSize) const;
};

class HeadlessRenderer : public Renderer {
  public:
    bool DrawsPixels() const override { return false; }
    void BeginItem(const DrawItem& item) override;
    void DrawQuad(Texture* texture, const Rect& uv, const std::array<Vec2, 4>& corners,
                  Color color) override;
    void DrawGeometry(Texture* texture, std::span<const Vertex> vertices,
                      std::span<const int> indices) override;

    // --- Queries on the last frame, in draw order ---
    std::span<const DrawRecord> Records() const { return {records_.data(), count_}; }
    int FrameCount() const { return frames_; }
    // A visible text record whose text contains `text`.
    bool IsTextVisible(std::string_view text) const;
    const DrawRecord* FindText(std::string_view text) const;  // any text record containing it
    const DrawRecord* Find(const Node* node) const;           // the first record of a node
    // The last drawn visible record covering the point (the one on top), or null.
    const DrawRecord* TopAt(Vec2 canvasPoint) const;
    const Node* NodeAt(Vec2 canvasPoint) const;
    std::string SpriteOf(const Node* node) const;  // "" when it draws no sprite image

  protected:
    void OnBeginFrame(Color clear) override;
    void OnEndFrame() override {}
    void ApplyClip(const std::optional<Rect>& canvasRect) override { (void)canvasRect; }

  private:
    DrawRecord* Current() { return count_ ? &records_[count_ - 1] : nullptr; }

    std::vector<DrawRecord> records_;  // reused: the first count_ are this frame's
    size_t count_ = 0;
    int frames_ = 0;
};

}  // namespace engine
