/*
 * Builds the triangles of an image: a plain quad, a nine-slice or a partly filled shape. The
 * builders append to out and offset their indices by the vertices already there, so meshes can be
 * joined. Positions grow upward while texture v grows downward, so UvAt and Sliced flip the
 * vertical fraction. PreserveAspect emits nothing; it yields a rect that a caller can pass to the
 * builders.
 */
#include "engine/ui/detail/ImageMesh.h"

#include <algorithm>
#include <cmath>

namespace engine::image_mesh {
namespace {

// Texture coordinates are taken relative to rect, not part, so a partial quad shows a cut of the
// image rather than a squeezed one.
void AddQuad(const Rect& rect, const Rect& uv, const Rect& part, Color color, Mesh& out) {
    const int base = static_cast<int>(out.vertices.size());
    const Vec2 p[4] = {{part.x, part.y},
                       {part.x, part.y + part.height},
                       {part.x + part.width, part.y + part.height},
                       {part.x + part.width, part.y}};
    for (const Vec2& q : p) out.vertices.push_back({q, color, UvAt(rect, uv, q)});
    for (int i : {0, 1, 2, 2, 3, 0}) out.indices.push_back(base + i);
}

// The point where a ray from the centre of the square [-1, 1]^2 at `degrees` leaves it.
Vec2 SquareEdge(float degrees) {
    const float rad = degrees * kDegToRad;
    const float c = std::cos(rad), s = std::sin(rad);
    // Scaling the larger component to 1 puts the point on the edge: 45 degrees gives (1, 1), 30
    // degrees about (1, 0.58). The divisor is never zero, as sine and cosine do not vanish
    // together.
    const float t = 1.0f / std::max(std::fabs(c), std::fabs(s));
    return {c * t, s * t};
}

}  // namespace

Vec2 UvAt(const Rect& rect, const Rect& uv, Vec2 p) {
    // An axis of zero size gives fraction 0 instead of a division by zero.
    const float fx = rect.width != 0.0f ? (p.x - rect.x) / rect.width : 0.0f;
    const float fy = rect.height != 0.0f ? (p.y - rect.y) / rect.height : 0.0f;
    // With uv {0, 0, 1, 1}, the bottom of the rect gets v = 1 and the top v = 0.
    return {uv.x + fx * uv.width, uv.y + (1.0f - fy) * uv.height};
}

void Simple(const Rect& rect, const Rect& uv, Color color, Mesh& out) {
    AddQuad(rect, uv, rect, color, out);
}

void Sliced(const Rect& rect, const Rect& uv, Vec2 spriteSize, const SpriteBorder& border,
            Color color, Mesh& out) {
    if (border.IsZero() || spriteSize.x <= 0 || spriteSize.y <= 0) {
        Simple(rect, uv, color, out);
        return;
    }
    // Corners shrink together when the rect cannot hold both borders of an axis.
    const float kx = border.left + border.right > rect.width && border.left + border.right > 0
                         ? rect.width / (border.left + border.right)
                         : 1.0f;
    // Borders of 10 and 30 in a length of 20 scale by 0.5 to 5 and 15, leaving the middle empty.
    // The texture fractions stay unscaled, so the corners shrink instead of being cropped.
    const float ky = border.bottom + border.top > rect.height && border.bottom + border.top > 0
                         ? rect.height / (border.bottom + border.top)
                         : 1.0f;
    const float xs[4] = {rect.x, rect.x + border.left * kx, rect.x + rect.width - border.right * kx,
                         rect.x + rect.width};
    const float ys[4] = {rect.y, rect.y + border.bottom * ky,
                         rect.y + rect.height - border.top * ky, rect.y + rect.height};
    // Texture fractions across the sprite, from its left and from its bottom.
    const float fu[4] = {0, border.left / spriteSize.x, 1 - border.right / spriteSize.x, 1};
    const float fv[4] = {0, border.bottom / spriteSize.y, 1 - border.top / spriteSize.y, 1};
    // The nine cells share sixteen vertices in rows of four, so the vertex above another is 4
    // further on.
    const int base = static_cast<int>(out.vertices.size());
    for (int j = 0; j < 4; ++j)
        for (int i = 0; i < 4; ++i)
            out.vertices.push_back(
                {{xs[i], ys[j]}, color, {uv.x + fu[i] * uv.width, uv.y + (1 - fv[j]) * uv.height}});
    for (int j = 0; j < 3; ++j) {
        for (int i = 0; i < 3; ++i) {
            const int bl = base + j * 4 + i, br = bl + 1, tl = bl + 4, tr = tl + 1;
            for (int k : {bl, tl, tr, tr, br, bl}) out.indices.push_back(k);
        }
    }
}

void Filled(const Rect& rect, const Rect& uv, FillMethod method, float amount, int origin,
            bool clockwise, Color color, Mesh& out) {
    amount = Clamp01(amount);
    if (amount <= 0.0f) return;
    if (method == FillMethod::Horizontal) {
        const float w = rect.width * amount;
        AddQuad(rect, uv, {origin == 1 ? rect.x + rect.width - w : rect.x, rect.y, w, rect.height},
                color, out);
        return;
    }
    if (method == FillMethod::Vertical) {
        const float h = rect.height * amount;
        AddQuad(rect, uv, {rect.x, origin == 1 ? rect.y + rect.height - h : rect.y, rect.width, h},
                color, out);
        return;
    }
    // A full turn would end where it began, so a plain quad replaces the fan.
    if (amount >= 1.0f) {
        Simple(rect, uv, color, out);
        return;
    }
    static constexpr float kOriginDegrees[4] = {-90.0f, 0.0f, 90.0f, 180.0f};
    // Origins 0 to 3 start at the bottom, right, top and left; others are clamped.
    const float start = kOriginDegrees[std::clamp(origin, 0, 3)];
    const float sweep = 360.0f * amount * (clockwise ? -1.0f : 1.0f);
    const Vec2 centre = rect.Center();
    const Vec2 half{rect.width * 0.5f, rect.height * 0.5f};
    // Angles are measured on the square and then stretched, so even in a wide rect a corner lies
    // 45 degrees of sweep from an edge's middle.
    auto toLocal = [&](Vec2 s) { return centre + s * half; };
    auto push = [&](Vec2 local) {
        out.vertices.push_back({local, color, UvAt(rect, uv, local)});
        return static_cast<int>(out.vertices.size()) - 1;
    };
    const int c = push(centre);
    int prev = push(toLocal(SquareEdge(start)));
    // The corners of the square at 45 + 90k degrees that lie strictly inside the sweep.
    const float dir = clockwise ? -1.0f : 1.0f;
    float next = clockwise ? std::floor((start - 45.0f) / 90.0f) * 90.0f + 45.0f
                           : std::ceil((start - 45.0f) / 90.0f) * 90.0f + 45.0f;
    if (next == start) next += 90.0f * dir;
    // Strict, because a corner exactly at the end is pushed as last. Origin 0, anticlockwise,
    // amount 0.25: start is -90 and sweep 90, so the corner at -45 is added and last lies at 0,
    // the middle of the right edge, giving two triangles.
    while ((next - start) * dir < std::fabs(sweep)) {
        const int p = push(toLocal(SquareEdge(next)));
        for (int k : {c, prev, p}) out.indices.push_back(k);
        prev = p;
        next += 90.0f * dir;
    }
    const int last = push(toLocal(SquareEdge(start + sweep)));
    for (int k : {c, prev, last}) out.indices.push_back(k);
}

Rect PreserveAspect(const Rect& rect, Vec2 spriteSize, Vec2 pivot) {
    if (spriteSize.x <= 0 || spriteSize.y <= 0 || rect.width <= 0 || rect.height <= 0) return rect;
    const float spriteRatio = spriteSize.x / spriteSize.y;
    const float rectRatio = rect.width / rect.height;
    Rect r = rect;
    // A 100 by 50 sprite in a 100 by 100 rect gets height 50; with pivot.y 0.5 it moves up by 25.
    if (spriteRatio > rectRatio) {
        r.height = rect.width / spriteRatio;
        r.y += (rect.height - r.height) * pivot.y;
    } else {
        r.width = rect.height * spriteRatio;
        r.x += (rect.width - r.width) * pivot.x;
    }
    return r;
}

}  // namespace engine::image_mesh
