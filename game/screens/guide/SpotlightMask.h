#pragma once
// SpotlightMask: the tutorial's dimmed layer, an overlay Geometry over its node's rect whose
// hole comes from its `material` each time it is drawn (no material: no hole, all dimmed). Who
// takes a click is asked of `takesClick` when set (the guide controller's target test), else
// the hole decides as for any Geometry.

#include <functional>

#include "engine/assets/FieldTableFwd.h"
#include "engine/core/Ref.h"
#include "engine/ui/Geometry.h"
#include "game/screens/guide/HoleMaterial.h"

namespace ui {

class SpotlightMask : public engine::Geometry {
  public:
    static void DescribeFields(engine::FieldTable<SpotlightMask>& f);

    engine::Ref<HoleMaterial> material;
    std::function<bool(engine::Vec2 canvasPoint)> takesClick;

    // The Geometry's hole from the material's properties (Populate calls it).
    void ApplyMaterial();

    void Populate(engine::DrawContext& context) override;
    bool Raycast(engine::Vec2 canvasPoint) const override;
};

}  // namespace ui
