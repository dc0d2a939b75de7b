#pragma once
// Geometry: free triangles in its node's own space, drawn through Renderer::DrawGeometry.
//   - An overlay (fillRect): the node's rect in `color`, for darkening the screen, with an
//     optional rect or circle hole that draws nothing and lets pointer events through
//     (Raycast answers false inside it), as a spotlight on one control.
//   - Shapes drawn after it in the order added: lines, filled simple polygons and raw
//     triangles; their vertex colours are tinted by `color`.

#include <span>
#include <vector>

#include "engine/assets/FieldTableFwd.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/detail/ImageMesh.h"

namespace engine {

class Geometry : public Graphic {
  public:
    // The fields and methods its templates may set and bind.
    static void DescribeFields(engine::FieldTable<Geometry>& f);
    enum class HoleShape { None, Rect, Circle };

    bool fillRect = false;
    int circleSegments = 64;

    // The hole, in the node's own space (origin at its pivot). A rect hole is clipped to the
    // node's rect; a circle's centre is kept inside it.
    void SetRectHole(const Rect& local);
    void SetCircleHole(Vec2 localCenter, float radius);
    void ClearHole() { hole_ = HoleShape::None; }
    HoleShape Hole() const { return hole_; }
    const Rect& HoleRect() const { return holeRect_; }
    Vec2 HoleCenter() const { return holeCenter_; }
    float HoleRadius() const { return holeRadius_; }
    bool InHole(Vec2 local) const;

    void AddLine(Vec2 a, Vec2 b, float width, Color lineColor = Color::White());
    void AddPolyline(std::span<const Vec2> points, float width, Color lineColor = Color::White(),
                     bool closed = false);
    // A filled simple polygon (convex or not, no self-crossings), either winding.
    void AddPolygon(std::span<const Vec2> points, Color fillColor = Color::White());
    void AddTriangles(std::span<const Vertex> vertices, std::span<const int> indices);
    void ClearShapes() { shapes_.Clear(); }

    DrawKind Kind() const override { return DrawKind::Geometry; }
    void Populate(DrawContext& context) override;
    // Inside the node's rect (rotation and scale honoured) and not inside the hole.
    bool Raycast(Vec2 canvasPoint) const override;

    // Everything Populate draws, in the node's own space.
    void BuildMesh(Mesh& out) const;

  private:
    void BuildOverlay(const Rect& rect, Mesh& out) const;

    HoleShape hole_ = HoleShape::None;
    Rect holeRect_;
    Vec2 holeCenter_;
    float holeRadius_ = 0.0f;
    Mesh shapes_;
    mutable std::vector<float> angles_;  // scratch of the circle ring
};

// Triangles of a simple polygon by ear clipping; indices into `points`, empty if degenerate.
std::vector<int> TriangulatePolygon(std::span<const Vec2> points);

}  // namespace engine
