/*
 * Builds the frame mesh around a rectangular hole and hands it to the node's Geometry. Start
 * measures the screen plane once; later calls convert a pixel rect into a hole in that plane,
 * store it in rect and rebuild the mesh. SetByWorld goes through Set, so both share its camera
 * check.
 */
#include "framework/ui/masks/QuadMask.h"

#include "engine/assets/FieldTable.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/ui/Screen.h"
#include "framework/util/GetOrAddComponent.h"

namespace kitbase::ui {

void QuadMask::DescribeFields(engine::FieldTable<QuadMask>& f) {
    f.Ref("Camera", &QuadMask::Camera);
    f.Bool("UseCameraZ", &QuadMask::UseCameraZ);
}

engine::Vec2 QuadMask::screenSize() {
    return engine::Screen::WindowSize();
}

void QuadMask::Start() {
    if (!Camera) Camera = engine::Ref<engine::Canvas>(engine::Canvas::Of(node()));
    if (!Camera) engine::Log::Error("camera not found");
    if (UseCameraZ) node()->SetWorldPosition(engine::Screen::CanvasSize() * 0.5f);
    // Measured after the node may have been moved to the screen centre, since the plane is taken
    // from the node.
    plane_ = mask_mesh::PlaneOf(*node());
    auto* geometry = GetOrAddComponent<engine::Geometry>(node());
    geometry->fillRect = false;
    mesh_ = engine::Ref<engine::Geometry>(geometry);
    rect = engine::Rect::FromMinMax(plane_.corners[0], plane_.corners[2]);  // nothing drawn yet
    UpdateMesh();
}

void QuadMask::Set(const engine::Rect& pixels) {
    if (!Camera) return;  // logged at start: nothing to project with
    rect = mask_mesh::HoleOfScreenRect(*node(), plane_, pixels);
    UpdateMesh();
}

void QuadMask::SetByWorld(engine::Vec2 world, engine::Vec2 sizePixels) {
    Set(mask_mesh::ScreenRectAround(world, sizePixels));
}

void QuadMask::UpdateMesh() {
    // The vertices are refreshed even when the Geometry is gone, so Vertices() still follows rect.
    verts_ = mask_mesh::FrameVertices(plane_.corners, rect);
    engine::Geometry* g = mesh_.Get();
    if (!g) return;
    g->ClearShapes();
    std::array<engine::Vertex, 8> v{};
    for (size_t i = 0; i < 8; ++i) v[i] = {verts_[i], engine::Color::White(), {}};
    g->AddTriangles(v, mask_mesh::kFrameTriangles);
}

}  // namespace kitbase::ui
