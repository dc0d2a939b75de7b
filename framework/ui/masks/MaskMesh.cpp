/*
 * Computes the vertices of the mask meshes and converts between window pixels, world points and a
 * mask node's local space. PlaneOf comes first: HoleOfScreenRect needs its rate, and its corners
 * can serve as the outer corners for the frame builders. ClipCorners stands apart and rewrites an
 * image's quad in place.
 */
#include "framework/ui/masks/MaskMesh.h"

#include <cmath>

#include "engine/ui/Screen.h"

namespace kitbase::ui::mask_mesh {

using engine::Rect;
using engine::Vec2;

Corners CornersOf(const Rect& r) {
    return {Vec2{r.x, r.y}, Vec2{r.x, r.y + r.height}, Vec2{r.x + r.width, r.y + r.height},
            Vec2{r.x + r.width, r.y}};
}

std::array<Vec2, 8> FrameVertices(const Corners& outer, const Rect& hole) {
    const Corners h = CornersOf(hole);
    return {outer[0], outer[1], outer[2], outer[3], h[0], h[1], h[2], h[3]};
}

std::array<Vec2, 12> DarkHoleVertices(const Corners& outer, const Rect& hole) {
    const Corners h = CornersOf(hole);  // bl, tl, tr, br
    // The order must match kDarkHoleTriangles, so the outer corners are rearranged from the usual
    // order. The first row of triangles uses hole vertices 4 to 6 and the second 8, 10 and 11, so
    // the rows share no hole vertex.
    return {outer[2], outer[1], outer[3], outer[0], h[2], h[1], h[0], h[3],
            h[2],     h[1],     h[0],     h[3]};
}

namespace {

float Distance(Vec2 a, Vec2 b) {
    const float dx = b.x - a.x, dy = b.y - a.y;
    return std::sqrt(dx * dx + dy * dy);
}

}  // namespace

ScreenPlane PlaneOf(const engine::Node& mask) {
    ScreenPlane plane;
    const Corners world = CornersOf(engine::Screen::CanvasRect());
    for (size_t i = 0; i < 4; ++i) plane.corners[i] = mask.InverseTransformPoint(world[i]);
    plane.cornerScreen = {Distance(plane.corners[1], plane.corners[2]),
                          Distance(plane.corners[0], plane.corners[1])};
    // A plane without width gets a rate of 0, which HoleOfScreenRect answers with an empty rect
    // instead of dividing by it.
    plane.screenRate = plane.cornerScreen.x > 0
                           ? static_cast<float>(engine::Screen::Width()) / plane.cornerScreen.x
                           : 0.0f;
    return plane;
}

Rect HoleOfScreenRect(const engine::Node& mask, const ScreenPlane& plane, const Rect& pixels) {
    if (plane.screenRate <= 0) return {};
    const float scale = engine::Screen::Scale();
    const Vec2 origin = mask.InverseTransformPoint({pixels.x / scale, pixels.y / scale});
    // At 1920 pixels across 960 local units the rate is 2, so a hole 100 pixels wide becomes 50
    // units. The x rate also serves the height, which relies on equal scaling of both axes.
    return {origin.x, origin.y, pixels.width / plane.screenRate, pixels.height / plane.screenRate};
}

Vec2 ScreenPointOf(Vec2 world) {
    const float scale = engine::Screen::Scale();
    return {world.x * scale, world.y * scale};
}

Rect ScreenRectAround(Vec2 world, Vec2 size) {
    const Vec2 s = ScreenPointOf(world);
    return {s.x - size.x / 2, s.y - size.y / 2, size.x, size.y};
}

bool ClipCorners(engine::Mesh& mesh) {
    if (mesh.vertices.size() != 4 || mesh.indices.size() != 6) return false;
    // These are copies because Clear empties the mesh before the colour is read again.
    const engine::Vertex bl = mesh.vertices[0];
    const engine::Vertex tr = mesh.vertices[2];
    const float xa = bl.position.x, ya = bl.position.y;
    const float w = tr.position.x - xa, h = tr.position.y - ya;
    const float hu = (tr.uv.x - bl.uv.x) / 2, hv = (tr.uv.y - bl.uv.y) / 2;
    const Vec2 uc{bl.uv.x + hu, bl.uv.y + hv};
    struct Corner {
        float x, y, u, v;  // position as parts of the side; uv as parts of the half sizes
    };
    // Two quads share the slanted edge, whose end points are therefore listed twice. On a 100 by
    // 40 quad at the origin with uv 0 to 1, the entry {0.75, 1, 0.5, 1} lies at (75, 40) with uv
    // (0.75, 1).
    static constexpr Corner kHexagon[8] = {
        {0, 0.25f, -1, -0.5f},    {0, 1, -1, 1},      {0.75f, 1, 0.5f, 1},  {0.25f, 0, -0.5f, -1},
        {0.75f, 1, 0.5f, 1},      {1, 0.75f, 1, 0.5f}, {1, 0, 1, -1},       {0.25f, 0, -0.5f, -1},
    };
    mesh.Clear();
    // Every new vertex takes the bottom-left colour, so colours that differed between corners
    // become uniform.
    for (const Corner& c : kHexagon)
        mesh.vertices.push_back({{xa + c.x * w, ya + c.y * h}, bl.color,
                                 {uc.x + c.u * hu, uc.y + c.v * hv}});
    for (int i : {0, 1, 2, 2, 3, 0, 4, 5, 6, 6, 7, 4}) mesh.indices.push_back(i);
    return true;
}

}  // namespace kitbase::ui::mask_mesh
