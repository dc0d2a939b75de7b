#include "framework/ui/effects/ClipImageByMoveVert.h"

#include <vector>

#include "engine/assets/FieldTable.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/ui/Image.h"

namespace kitbase::ui {

void ClipImageByMoveVert::DescribeFields(engine::FieldTable<ClipImageByMoveVert>& f) {
    f.Vec2("LT", &ClipImageByMoveVert::LT);
    f.Vec2("LB", &ClipImageByMoveVert::LB);
    f.Vec2("RT", &ClipImageByMoveVert::RT);
    f.Vec2("RB", &ClipImageByMoveVert::RB);
}

void ClipImageByMoveVert::OnEnable() {
    if (auto* image = node()->GetComponent<engine::Image>()) image->SetMeshModifier(this);
}

void ClipImageByMoveVert::OnDisable() {
    auto* image = node()->GetComponent<engine::Image>();
    if (image) image->SetMeshModifier(nullptr);
}

bool ClipImageByMoveVert::MoveCorners(engine::Mesh& mesh) const {
    // One quad: bottom-left, top-left, top-right, bottom-right in two triangles.
    static const std::vector<int> kQuad{0, 1, 2, 2, 3, 0};
    if (mesh.vertices.size() != 4 || mesh.indices != kQuad) return false;
    mesh.vertices[0].position += LB;
    mesh.vertices[1].position += LT;
    mesh.vertices[2].position += RT;
    mesh.vertices[3].position += RB;
    return true;
}

void ClipImageByMoveVert::ModifyMesh(const engine::Image& image, engine::Mesh& mesh) {
    (void)image;
    if (!IsActiveAndEnabled()) return;
    if (!MoveCorners(mesh)) engine::Log::Error("这个组件只能用在simple的image上");
}

}  // namespace kitbase::ui
