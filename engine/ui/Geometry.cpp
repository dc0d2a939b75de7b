/*
 * Draws an optional fill of the node's rect with a hole cut out, and over it the lines, polygons
 * and triangles added by hand. The Add methods append to shapes_, and BuildMesh joins that to the
 * fill each time Populate draws. Indices are offset by the number of vertices already present, so
 * that count must be taken before new vertices are appended. Raycast uses the same hole to let
 * pointer hits through.
 */
#include "engine/ui/Geometry.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/FieldTable.h"
#include "engine/core/Node.h"

namespace engine {
namespace {

// Twice the signed area of the triangle o, a, b, positive when it runs counter-clockwise with y
// up. For (0,0), (1,0), (0,1) it is 1 * 1 - 0 * 0 = 1.
float Cross(Vec2 o, Vec2 a, Vec2 b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// Inside means the three signs are not mixed, which works for either winding; a point on an edge
// gives 0 and counts as inside.
bool InTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
    const float d1 = Cross(a, b, p), d2 = Cross(b, c, p), d3 = Cross(c, a, p);
    const bool neg = d1 < 0 || d2 < 0 || d3<0, pos = d1> 0 || d2 > 0 || d3 > 0;
    return !(neg && pos);
}

// Where a ray from p (inside r) in direction d leaves r.
Vec2 RayToRectEdge(const Rect& r, Vec2 p, Vec2 d) {
    // Each axis the ray moves along gives the distance to the side ahead, and the smallest wins.
    // From (2, 5) in a rect from 0 to 10 with d = (1, 0), t = (10 - 2) / 1 = 8 and the edge point
    // is (10, 5). The 1e-6 limits keep near-zero components out of the divisions.
    float t = 1e30f;
    if (d.x > 1e-6f) t = std::min(t, (r.x + r.width - p.x) / d.x);
    if (d.x < -1e-6f) t = std::min(t, (r.x - p.x) / d.x);
    if (d.y > 1e-6f) t = std::min(t, (r.y + r.height - p.y) / d.y);
    if (d.y < -1e-6f) t = std::min(t, (r.y - p.y) / d.y);
    return p + d * std::max(0.0f, t);
}

}  // namespace

// Ear clipping: cuts off a convex corner whose triangle holds no other remaining point, until
// three corners are left. Five corners give three triangles, so nine indices. Fewer than three
// points, or almost no area, give an empty list.
std::vector<int> TriangulatePolygon(std::span<const Vec2> pts) {
    std::vector<int> out;
    const int n = static_cast<int>(pts.size());
    if (n < 3) return out;
    float area = 0;
    for (int i = 0; i < n; ++i) area += Cross({0, 0}, pts[i], pts[(i + 1) % n]);
    if (std::fabs(area) < 1e-9f) return out;
    const float winding = area > 0 ? 1.0f : -1.0f;
    std::vector<int> idx(n);
    for (int i = 0; i < n; ++i) idx[i] = i;
    int guard = 0;
    // Each pass removes a corner or breaks off, so n * n is an outer limit that is not reached.
    while (idx.size() > 3 && guard++ < n * n) {
        bool clipped = false;
        const int m = static_cast<int>(idx.size());
        for (int i = 0; i < m; ++i) {
            const int a = idx[(i + m - 1) % m], b = idx[i], c = idx[(i + 1) % m];
            // The winding factor makes convex corners positive for both directions; a corner on a
            // straight line gives 0 and is skipped too.
            if (Cross(pts[a], pts[b], pts[c]) * winding <= 0) continue;  // reflex corner
            bool ear = true;
            for (int k : idx) {
                if (k == a || k == b || k == c) continue;
                if (InTriangle(pts[k], pts[a], pts[b], pts[c])) {
                    ear = false;
                    break;
                }
            }
            if (!ear) continue;
            out.insert(out.end(), {a, b, c});
            idx.erase(idx.begin() + i);
            clipped = true;
            break;
        }
        if (!clipped) break;  // crossing edges: draw what was found
    }
    // After an early stop more than three corners remain, and they add nothing.
    if (idx.size() == 3) out.insert(out.end(), {idx[0], idx[1], idx[2]});
    return out;
}

void Geometry::SetRectHole(const Rect& local) {
    hole_ = HoleShape::Rect;
    holeRect_ = local;
}

void Geometry::SetCircleHole(Vec2 localCenter, float radius) {
    hole_ = HoleShape::Circle;
    holeCenter_ = localCenter;
    holeRadius_ = std::max(0.0f, radius);
}

// The rect's border belongs to the hole and the circle's does not, so a radius of 0 makes no hole,
// nor does a rect without width or height.
bool Geometry::InHole(Vec2 p) const {
    switch (hole_) {
        case HoleShape::None:
            return false;
        case HoleShape::Rect:
            return holeRect_.width > 0 && holeRect_.height > 0 && p.x >= holeRect_.x &&
                   p.x <= holeRect_.x + holeRect_.width && p.y >= holeRect_.y &&
                   p.y <= holeRect_.y + holeRect_.height;
        case HoleShape::Circle:
            return (p - holeCenter_).SqrLength() < holeRadius_ * holeRadius_;
    }
    return false;
}

void Geometry::AddLine(Vec2 a, Vec2 b, float width, Color c) {
    const Vec2 d = (b - a).Normalized();
    if (d == Vec2{}) return;
    // Half the width along the normal: from (0,0) to (10,0) with width 2, n is (0,1) and the
    // corners are (0,1), (0,-1), (10,-1), (10,1).
    const Vec2 n = Vec2{-d.y, d.x} * (width * 0.5f);
    const int base = static_cast<int>(shapes_.vertices.size());
    for (Vec2 p : {a + n, a - n, b - n, b + n}) shapes_.vertices.push_back({p, c, {}});
    for (int i : {0, 1, 2, 2, 3, 0}) shapes_.indices.push_back(base + i);
}

void Geometry::AddPolyline(std::span<const Vec2> points, float width, Color c, bool closed) {
    for (size_t i = 0; i + 1 < points.size(); ++i) AddLine(points[i], points[i + 1], width, c);
    // Two points are left open, as the closing line would only cover the first one again.
    if (closed && points.size() > 2) AddLine(points.back(), points.front(), width, c);
}

void Geometry::AddPolygon(std::span<const Vec2> points, Color c) {
    const std::vector<int> tri = TriangulatePolygon(points);
    const int base = static_cast<int>(shapes_.vertices.size());
    // Added even when triangulation found nothing; no index refers to them then, so nothing is
    // drawn.
    for (Vec2 p : points) shapes_.vertices.push_back({p, c, {}});
    for (int i : tri) shapes_.indices.push_back(base + i);
}

void Geometry::AddTriangles(std::span<const Vertex> vertices, std::span<const int> indices) {
    const int base = static_cast<int>(shapes_.vertices.size());
    const int n = static_cast<int>(vertices.size());
    shapes_.vertices.insert(shapes_.vertices.end(), vertices.begin(), vertices.end());
    // A triangle with an index outside the given vertices is dropped whole, and one or two
    // left-over indices at the end are ignored.
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        if (std::any_of(indices.begin() + i, indices.begin() + i + 3,
                        [n](int k) { return k < 0 || k >= n; }))
            continue;
        for (size_t k = i; k < i + 3; ++k) shapes_.indices.push_back(base + indices[k]);
    }
}

void Geometry::BuildOverlay(const Rect& r, Mesh& out) const {
    const int base = static_cast<int>(out.vertices.size());
    auto push = [&](Vec2 p) { out.vertices.push_back({p, DrawColor(), {}}); };
    const Vec2 outer[4] = {r.Min(), {r.x, r.y + r.height}, r.Max(), {r.x + r.width, r.y}};
    if (hole_ == HoleShape::None) {
        for (Vec2 p : outer) push(p);
        for (int i : {0, 1, 2, 2, 3, 0}) out.indices.push_back(base + i);
        return;
    }
    if (hole_ == HoleShape::Rect) {
        // The band between the rect and the hole: outer corners 0-3, hole corners 4-7 (both
        // bottom-left, top-left, top-right, bottom-right), nothing inside the hole.
        const Rect h = Intersect(r, holeRect_);
        const Vec2 inner[4] = {h.Min(), {h.x, h.y + h.height}, h.Max(), {h.x + h.width, h.y}};
        for (Vec2 p : outer) push(p);
        for (Vec2 p : inner) push(p);
        static constexpr int kBand[24] = {5, 4, 0, 5, 0, 1, 6, 5, 1, 6, 1, 2,
                                          7, 6, 2, 7, 2, 3, 4, 7, 3, 4, 3, 0};
        for (int i : kBand) out.indices.push_back(base + i);
        return;
    }
    // Circle: a ring from the circle out to the rect's edge along rays from the centre, with a
    // ray through every corner so the corners stay covered.
    const Vec2 c{std::clamp(holeCenter_.x, r.x, r.x + r.width),
                 std::clamp(holeCenter_.y, r.y, r.y + r.height)};
    const int segments = std::clamp(circleSegments, 8, 512);
    // A member buffer, so its storage is reused from one build to the next.
    std::vector<float>& angles = angles_;
    angles.clear();
    for (int i = 0; i < segments; ++i) angles.push_back(2.0f * kPi * i / segments);
    for (Vec2 corner : outer) {
        float a = std::atan2(corner.y - c.y, corner.x - c.x);
        // atan2 gives negative angles below the centre; a corner at -90 degrees becomes 270 and
        // sorts among the segment angles, which start at 0.
        if (a < 0) a += 2.0f * kPi;
        angles.push_back(a);
    }
    std::sort(angles.begin(), angles.end());
    for (float a : angles) {
        const Vec2 d{std::cos(a), std::sin(a)};
        const Vec2 edge = RayToRectEdge(r, c, d);
        const float reach = (edge - c).Length();
        // Limited to the rect's edge: with radius 50 and the side 30 away, both points land at 30
        // and the ring has no width there.
        push(c + d * std::min(holeRadius_, reach));
        push(edge);
    }
    const int m = static_cast<int>(angles.size());
    for (int i = 0; i < m; ++i) {
        // Each ray pushed its inner vertex and then its outer one, so ray i owns 2i and 2i + 1.
        // The modulo joins the last ray to the first; 8 segments and 4 corners make 12 quads.
        const int in0 = base + 2 * i, out0 = in0 + 1;
        const int in1 = base + 2 * ((i + 1) % m), out1 = in1 + 1;
        for (int k : {in0, out0, out1, out1, in1, in0}) out.indices.push_back(k);
    }
}

void Geometry::BuildMesh(Mesh& out) const {
    out.Clear();
    // The fill goes in first, so the shapes come after it in the index list and draw over it.
    if (fillRect && node()) BuildOverlay(node()->GetRect(), out);
    const int base = static_cast<int>(out.vertices.size());
    for (const Vertex& v : shapes_.vertices)
        out.vertices.push_back({v.position, v.color * DrawColor(), v.uv});
    for (int i : shapes_.indices) out.indices.push_back(base + i);
}

void Geometry::Populate(DrawContext& ctx) {
    Mesh mesh;
    // Borrows the context's buffers for the build and swaps them back at the end, so later draws
    // can reuse their storage.
    mesh.vertices.swap(ctx.scratchVertices);
    mesh.indices.swap(ctx.scratchIndices);
    BuildMesh(mesh);
    if (!mesh.indices.empty()) ctx.Triangles(nullptr, mesh.vertices, mesh.indices);
    mesh.vertices.swap(ctx.scratchVertices);
    mesh.indices.swap(ctx.scratchIndices);
}

bool Geometry::Raycast(Vec2 canvasPoint) const {
    if (!Graphic::Raycast(canvasPoint)) return false;
    // The hole is in local units, so the point is converted first. It lets hits through whether or
    // not fillRect is on.
    return !InHole(node()->InverseTransformPoint(canvasPoint));
}

void Geometry::DescribeFields(engine::FieldTable<Geometry>& f) {
    f.Inherit(&Graphic::DescribeFields);
    f.Bool("fillRect", &Geometry::fillRect);
}

}  // namespace engine
