#pragma once
// ClipImageByMoveVert: moves the four corners of the simple image on its node by offsets in the
// node's own units, to clip or shear it (screens uncover an image this way). An image whose mesh
// is not one quad (sliced, tiled, filled) is left as drawn and the misuse is logged.

#include "engine/assets/FieldTableFwd.h"
#include "engine/core/Math.h"
#include "engine/ui/MeshModifier.h"

namespace kitbase::ui {

class ClipImageByMoveVert : public engine::MeshModifier {
  public:
    engine::Vec2 LT{0.0f, 0.0f};
    engine::Vec2 LB{0.0f, 0.0f};
    engine::Vec2 RT{0.0f, 0.0f};
    engine::Vec2 RB{0.0f, 0.0f};

    static void DescribeFields(engine::FieldTable<ClipImageByMoveVert>& f);

    void ModifyMesh(const engine::Image& image, engine::Mesh& mesh) override;
    // The quad part, for tests: false (mesh untouched) when the mesh is not one quad.
    bool MoveCorners(engine::Mesh& mesh) const;

  protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace kitbase::ui
