#pragma once
// DarkHole: a dimmed layer over the screen with a rectangular hole, on the canvas `cam` given
// by its template. Its twelve-vertex mesh (MaskMesh.h) is drawn by the Geometry on its node,
// added when missing, every vertex white at `Alpha`. Without `cam` it logs and does nothing.
// The last one awake is DarkHole::Ins() until it is destroyed.

#include <array>

#include "engine/assets/FieldTableFwd.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Geometry.h"
#include "framework/ui/masks/MaskMesh.h"

namespace game {

class DarkHole : public engine::Behaviour {
  public:
    static DarkHole* Ins() { return ins_.Get(); }

    engine::Rect rect;  // the hole, in the node's own space
    float Alpha = 0.5f;
    engine::Ref<engine::Canvas> cam;

    static void DescribeFields(engine::FieldTable<DarkHole>& f);

    // The hole over a rect of window pixels (origin bottom-left, y up).
    void Set(const engine::Rect& pixels);
    void SetByWorld(engine::Vec2 world, engine::Vec2 sizePixels);
    void UpdateMesh();

    const std::array<engine::Vec2, 12>& Vertices() const { return verts_; }

  protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

  private:
    bool Prepare();  // false (logged) without a canvas

    static engine::Ref<DarkHole> ins_;
    kitbase::ui::mask_mesh::ScreenPlane plane_;
    std::array<engine::Vec2, 12> verts_{};
    engine::Ref<engine::Geometry> mesh_;
};

}  // namespace game
