#pragma once
// The meshes of an Image in its node's own space: simple, 9-slice and filled quads with their
// texture coordinates. Pure functions, so the geometry can be checked without drawing. `uv` is
// the sprite's texture rect (top-left corner, v down); vertices get `color`.

#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine {

enum class FillMethod { Horizontal, Vertical, Radial360 };
// fillOrigin values: Horizontal 0 left, 1 right; Vertical 0 bottom, 1 top;
// Radial360 0 bottom, 1 right, 2 top, 3 left.

struct Mesh {
    std::vector<Vertex> vertices;
    std::vector<int> indices;  // three per triangle
    void Clear() {
        vertices.clear();
        indices.clear();
    }
};

namespace image_mesh {

// The texture coordinate of a local point of `rect` on a sprite whose texture rect is `uv`.
Vec2 UvAt(const Rect& rect, const Rect& uv, Vec2 p);

void Simple(const Rect& rect, const Rect& uv, Color color, Mesh& out);
// Nine quads: corners keep their pixel size (scaled down together when the rect is smaller
// than two borders), edges stretch along one axis, the centre along both.
void Sliced(const Rect& rect, const Rect& uv, Vec2 spriteSize, const SpriteBorder& border,
            Color color, Mesh& out);
// The part of the quad that `amount` (0..1) fills. Radial360 sweeps from the origin's side
// around the centre, clockwise or not; angles are taken on the rect as if it were square, so
// an eighth always reaches a corner.
void Filled(const Rect& rect, const Rect& uv, FillMethod method, float amount, int origin,
            bool clockwise, Color color, Mesh& out);
// The largest rect of the sprite's aspect inside `rect`, placed by the pivot (0..1) along the
// shrunk axis.
Rect PreserveAspect(const Rect& rect, Vec2 spriteSize, Vec2 pivot);

}  // namespace image_mesh
}  // namespace engine
