/*
 * Builds the dim layer's mesh from the screen plane and a hole, both in node space. Start and Set
 * go through Prepare, which places the node and measures the plane, and then UpdateMesh turns
 * plane and hole into triangles.
 */
#include "game/screens/common/DarkHole.h"

#include "engine/assets/FieldTable.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/ui/Screen.h"
#include "framework/util/GetOrAddComponent.h"
#include "framework/util/TransformExtensionMethods.h"

namespace game {

engine::Ref<DarkHole> DarkHole::ins_;

void DarkHole::DescribeFields(engine::FieldTable<DarkHole>& f) {
    f.Float("Alpha", &DarkHole::Alpha);
    f.Ref("cam", &DarkHole::cam);
}

void DarkHole::Awake() {
    ins_ = engine::Ref<DarkHole>(this);
}

void DarkHole::OnDestroy() {
    // A later instance may have taken the slot in Awake, so only our own entry is cleared.
    if (ins_.Get() == this) ins_.Reset();
}

void DarkHole::Start() {
    if (!Prepare()) return;
    rect = engine::Rect::FromMinMax(plane_.corners[0], plane_.corners[2]);  // nothing drawn yet
    UpdateMesh();
}

bool DarkHole::Prepare() {
    if (!cam) {
        engine::Log::Error("camera is null ,darkhole will be disable!");
        return false;
    }
    mesh_ = engine::Ref<engine::Geometry>(kitbase::GetOrAddComponent<engine::Geometry>(node()));
    mesh_->fillRect = false;
    // Order matters here: the plane is measured last, from a node already centred and freed of its
    // scale, so its corners fit the space the mesh is drawn in.
    node()->SetWorldPosition(engine::Screen::CanvasSize() * 0.5f);
    kitbase::TransformExtensionMethods::CounteractLocalScale(node());
    plane_ = kitbase::ui::mask_mesh::PlaneOf(*node());
    return true;
}

void DarkHole::Set(const engine::Rect& pixels) {
    if (!Prepare()) return;
    rect = kitbase::ui::mask_mesh::HoleOfScreenRect(*node(), plane_, pixels);
    UpdateMesh();
}

void DarkHole::SetByWorld(engine::Vec2 world, engine::Vec2 sizePixels) {
    Set(kitbase::ui::mask_mesh::ScreenRectAround(world, sizePixels));
}

void DarkHole::UpdateMesh() {
    verts_ = kitbase::ui::mask_mesh::DarkHoleVertices(plane_.corners, rect);
    engine::Geometry* g = mesh_.Get();
    // UpdateMesh is public and can run before Prepare has found a Geometry; the vertices are then
    // stored but not drawn.
    if (!g) return;
    const engine::Color white{1.0f, 1.0f, 1.0f, Alpha};
    std::array<engine::Vertex, 12> v{};
    for (size_t i = 0; i < v.size(); ++i) v[i] = {verts_[i], white, {}};
    // Without this, each new hole would be drawn on top of the earlier translucent layers.
    g->ClearShapes();
    g->AddTriangles(v, kitbase::ui::mask_mesh::kDarkHoleTriangles);
}

}  // namespace game
