#pragma once
// QuadMask: darkens the visible screen except a rectangular hole (a spotlight on one control).
// It builds an eight-vertex frame (MaskMesh.h) drawn by the Geometry on its node, added when
// missing, whose colour is the mask's colour. `Camera` is the canvas the mask lies on (the
// nearest one when unset). At start the hole covers the whole screen, so nothing shows.

#include <array>

#include "engine/assets/FieldTableFwd.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Geometry.h"
#include "framework/ui/masks/MaskMesh.h"

namespace kitbase::ui {

class QuadMask : public engine::Behaviour {
  public:
    engine::Ref<engine::Canvas> Camera;
    bool UseCameraZ = true;  // centre the mask on the screen, as a camera's own plane is
    engine::Rect rect;       // the hole, in the mask's own space

    static void DescribeFields(engine::FieldTable<QuadMask>& f);

    // The hole over a rect of window pixels (origin bottom-left, y up).
    void Set(const engine::Rect& pixels);
    // The hole of `sizePixels` centred on a world point.
    void SetByWorld(engine::Vec2 world, engine::Vec2 sizePixels);
    void UpdateMesh();

    // The window's width and height in pixels.
    static engine::Vec2 screenSize();

    const std::array<engine::Vec2, 8>& Vertices() const { return verts_; }
    engine::Vec2 CornerScreen() const { return plane_.cornerScreen; }
    float ScreenRate() const { return plane_.screenRate; }

  protected:
    void Start() override;

  private:
    mask_mesh::ScreenPlane plane_;
    std::array<engine::Vec2, 8> verts_{};
    engine::Ref<engine::Geometry> mesh_;
};

}  // namespace kitbase::ui
