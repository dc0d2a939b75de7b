/*
 * Maps a graphic's local shapes to canvas units and applies the group alpha before handing them to
 * the renderer, using the node, alpha and transform that Prepare stored.
 */
#include "engine/ui/detail/DrawContext.h"

#include "engine/core/Node.h"

namespace engine {

Affine2 Affine2::OfNode(const Node& node) {
    const Node::WorldAxes& w = node.GetWorldAxes();
    return {w.origin, w.axisX, w.axisY};
}

std::array<Vec2, 4> DrawContext::CornersOf(const Rect& r) const {
    return {ToCanvas({r.x, r.y}), ToCanvas({r.x, r.y + r.height}),
            ToCanvas({r.x + r.width, r.y + r.height}), ToCanvas({r.x + r.width, r.y})};
}

void DrawContext::Prepare(const Node& node, float alpha, LayerKey layer) {
    // Only the address is kept, so the node must outlive the drawing.
    node_ = &node;
    alpha_ = alpha;
    layer_ = layer;
    toCanvas_ = Affine2::OfNode(node);
}

void DrawContext::Quad(Texture* texture, const Rect& uv, const Rect& localRect, Color color) {
    color.a *= alpha_;
    renderer_.DrawQuad(texture, uv, CornersOf(localRect), color);
}

void DrawContext::Triangles(Texture* texture, std::vector<Vertex>& vertices,
                            std::span<const int> indices) {
    for (Vertex& v : vertices) {
        // Changes the caller's vertices, so refill them before another call.
        v.position = ToCanvas(v.position);
        v.color.a *= alpha_;
    }
    renderer_.DrawGeometry(texture, vertices, indices);
}

}  // namespace engine
