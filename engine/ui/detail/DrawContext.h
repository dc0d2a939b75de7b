#pragma once
// DrawContext: what a Graphic's Populate draws with. The UI system fills in the graphic's node,
// layer and effective alpha (CanvasGroups) and the local-to-canvas transform; helpers take
// points in the node's own space (origin at its pivot, the rect from Node::GetRect()).

#include <span>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Renderer.h"

namespace engine {

class Node;
class Texture;

// An affine map from a node's own space to canvas units (rotation and scale included).
struct Affine2 {
    Vec2 origin;
    Vec2 axisX{1.0f, 0.0f};
    Vec2 axisY{0.0f, 1.0f};

    Vec2 Apply(Vec2 p) const { return origin + axisX * p.x + axisY * p.y; }
    static Affine2 OfNode(const Node& node);
};

class DrawContext {
  public:
    explicit DrawContext(Renderer& renderer) : renderer_(renderer) {}

    Renderer& renderer() const { return renderer_; }
    const Node* node() const { return node_; }
    float alpha() const { return alpha_; }  // CanvasGroup alpha to multiply colours by
    const LayerKey& layer() const { return layer_; }
    const Affine2& toCanvas() const { return toCanvas_; }
    Vec2 ToCanvas(Vec2 local) const { return toCanvas_.Apply(local); }
    std::array<Vec2, 4> CornersOf(const Rect& local) const;  // bl, tl, tr, br in canvas units

    // A quad over a local rect; colour alpha is multiplied by alpha() here.
    void Quad(Texture* texture, const Rect& uv, const Rect& localRect, Color color);
    // Triangles from vertices in local space (converted to canvas units in place, colours
    // multiplied by alpha()). Use scratchVertices / scratchIndices to avoid allocations.
    void Triangles(Texture* texture, std::vector<Vertex>& localVertices,
                   std::span<const int> indices);

    std::vector<Vertex> scratchVertices;
    std::vector<int> scratchIndices;

    // Set by the UI system for each graphic.
    void Prepare(const Node& node, float alpha, LayerKey layer);

  private:
    Renderer& renderer_;
    const Node* node_ = nullptr;
    float alpha_ = 1.0f;
    LayerKey layer_;
    Affine2 toCanvas_;
};

}  // namespace engine
