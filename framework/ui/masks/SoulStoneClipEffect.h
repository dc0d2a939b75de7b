#pragma once
// SoulStoneClipEffect: cuts the bottom-left and top-right corners off the simple Image on its
// node (MaskMesh.h ClipCorners). On any other image it logs and leaves the mesh as it is.

#include "engine/ui/MeshModifier.h"

namespace kitbase::ui {

class SoulStoneClipEffect : public engine::MeshModifier {
  public:
    static constexpr float half = 2.0f;
    static constexpr float sort = 0.25f;
    static constexpr float longer = 0.75f;

    void ModifyMesh(const engine::Image& image, engine::Mesh& mesh) override;

  protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace kitbase::ui
