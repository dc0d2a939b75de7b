/*
 * Records what would be drawn instead of rasterising it, and answers questions about the result.
 * BeginItem opens a record with the item's data and the clip in force, and the draw calls that
 * follow add their counts to it. Records stay in drawing order, which the searches rely on: TopAt
 * goes from last to first, the others from first to last.
 */
#include "engine/render/headless/HeadlessRenderer.h"

#include "engine/core/Node.h"

namespace engine {
namespace {

// With y up, positive when p lies left of the line from a to b, negative to the right, zero on it.
float Cross(Vec2 a, Vec2 b, Vec2 p) {
    return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
}

}  // namespace

std::string DrawRecord::NodePath() const {
    const Node* n = node.Get();
    std::string path;
    // Climbing to the root puts each parent in front, as in "Root/Menu/Play"; a reference that
    // yields null gives an empty path.
    for (; n; n = n->Parent()) path = path.empty() ? n->Name() : n->Name() + "/" + path;
    return path;
}

bool DrawRecord::Covers(Vec2 p) const {
    if (clip && !clip->Contains(p)) return false;
    // Inside the (possibly rotated) quad: on the same side of all four edges.
    bool anyPos = false, anyNeg = false;
    for (int i = 0; i < 4; ++i) {
        const float c = Cross(corners[i], corners[(i + 1) % 4], p);
        anyPos = anyPos || c > 0;
        anyNeg = anyNeg || c < 0;
    }
    // Mixed signs mean outside. Either winding works, and a point on an edge counts as inside
    // since its zero sets neither flag.
    return !(anyPos && anyNeg);
}

bool DrawRecord::IsVisible(Vec2 canvasSize) const {
    if (color.a <= 0.0f || rect.width <= 0.0f || rect.height <= 0.0f) return false;
    Rect shown = Intersect(rect, Rect{0, 0, canvasSize.x, canvasSize.y});
    if (clip) shown = Intersect(shown, *clip);
    return shown.width > 0.0f && shown.height > 0.0f;
}

void HeadlessRenderer::OnBeginFrame(Color) {
    // The records stay allocated and BeginItem overwrites them, so a field added to DrawRecord
    // must be reset there too.
    count_ = 0;
    ++frames_;
}

void HeadlessRenderer::BeginItem(const DrawItem& item) {
    if (count_ == records_.size()) records_.emplace_back();
    DrawRecord& r = records_[count_++];
    r.kind = item.kind;
    r.node = Ref<Node>(const_cast<Node*>(item.node));
    r.label.assign(item.label);
    r.corners = item.corners;
    r.rect = BoundsOf(item.corners);
    r.color = item.color;
    r.layer = item.layer;
    r.clip = CurrentClip();
    r.quads = 0;
    r.triangles = 0;
}

void HeadlessRenderer::DrawQuad(Texture*, const Rect&, const std::array<Vec2, 4>&, Color) {
    if (DrawRecord* r = Current()) ++r->quads;
}

void HeadlessRenderer::DrawGeometry(Texture*, std::span<const Vertex>,
                                    std::span<const int> indices) {
    // Three indices make a triangle, so six add two.
    if (DrawRecord* r = Current()) r->triangles += static_cast<int>(indices.size() / 3);
}

bool HeadlessRenderer::IsTextVisible(std::string_view text) const {
    for (const DrawRecord& r : Records())
        if (r.kind == DrawKind::Text && r.label.find(text) != std::string::npos &&
            r.IsVisible(CanvasSize()))
            return true;
    return false;
}

// A substring match, so an empty text finds the first text record, visible or not.
const DrawRecord* HeadlessRenderer::FindText(std::string_view text) const {
    for (const DrawRecord& r : Records())
        if (r.kind == DrawKind::Text && r.label.find(text) != std::string::npos) return &r;
    return nullptr;
}

const DrawRecord* HeadlessRenderer::Find(const Node* node) const {
    for (const DrawRecord& r : Records())
        if (r.node.Get() == node) return &r;
    return nullptr;
}

const DrawRecord* HeadlessRenderer::TopAt(Vec2 p) const {
    auto records = Records();
    for (size_t i = records.size(); i-- > 0;) {
        const DrawRecord& r = records[i];
        // Fully transparent items are passed over, so the one beneath can be found.
        if (r.color.a > 0.0f && r.Covers(p)) return &r;
    }
    return nullptr;
}

const Node* HeadlessRenderer::NodeAt(Vec2 p) const {
    const DrawRecord* r = TopAt(p);
    return r ? r->node.Get() : nullptr;
}

std::string HeadlessRenderer::SpriteOf(const Node* node) const {
    for (const DrawRecord& r : Records())
        if (r.node.Get() == node && r.kind == DrawKind::Image) return r.label;
    return {};
}

}  // namespace engine
