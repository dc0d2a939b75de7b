#pragma once
// The meshes of the screen masks, as pure functions: a dark frame around a rectangular hole
// (eight vertices, or twelve with each hole corner twice) and the corner-cut hexagon of an
// image. Positions are in the mask node's own space; corners run bottom-left, top-left,
// top-right, bottom-right unless said otherwise.

#include <array>

#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/ui/detail/ImageMesh.h"

namespace kitbase::ui::mask_mesh {

using Corners = std::array<engine::Vec2, 4>;

// The four corners of a rect: bottom-left, top-left, top-right, bottom-right.
Corners CornersOf(const engine::Rect& r);

// Eight vertices: 0..3 the outer corners, 4..7 the hole's; the band between them is drawn by
// kFrameTriangles, nothing inside the hole.
std::array<engine::Vec2, 8> FrameVertices(const Corners& outer, const engine::Rect& hole);
inline constexpr std::array<int, 24> kFrameTriangles = {5, 4, 0, 5, 0, 1, 6, 5, 1, 6, 1, 2,
                                                        7, 6, 2, 7, 2, 3, 4, 7, 3, 4, 3, 0};

// Twelve vertices: 0 top-right, 1 top-left, 2 bottom-right, 3 bottom-left outer corners; 4 and
// 8 the hole's top-right, 5 and 9 its top-left, 6 and 10 its bottom-left, 7 and 11 its
// bottom-right.
std::array<engine::Vec2, 12> DarkHoleVertices(const Corners& outer, const engine::Rect& hole);
inline constexpr std::array<int, 24> kDarkHoleTriangles = {1, 0, 4,  1, 4,  5,  1, 5, 6,  1, 6, 3,
                                                           3, 10, 11, 3, 11, 2, 2, 11, 8, 2, 8, 0};

// The visible screen in a mask node's own space: its corners, its width and height in local
// units, and window pixels per local unit along x.
struct ScreenPlane {
    Corners corners;
    engine::Vec2 cornerScreen;
    float screenRate = 0.0f;
};
ScreenPlane PlaneOf(const engine::Node& mask);

// A rect of window pixels (origin bottom-left, y up) in the mask's own space.
engine::Rect HoleOfScreenRect(const engine::Node& mask, const ScreenPlane& plane,
                              const engine::Rect& pixels);
// The window pixel (origin bottom-left) of a world point, and the pixel square of `size`
// centred there.
engine::Vec2 ScreenPointOf(engine::Vec2 world);
engine::Rect ScreenRectAround(engine::Vec2 world, engine::Vec2 sizePixels);

// The image quad (four vertices bottom-left, top-left, top-right, bottom-right) replaced by a
// hexagon without its bottom-left and top-right corners, each cut a quarter of the side, the
// texture mapped linearly. False (mesh unchanged) when the mesh is not one quad.
bool ClipCorners(engine::Mesh& mesh);

}  // namespace kitbase::ui::mask_mesh
