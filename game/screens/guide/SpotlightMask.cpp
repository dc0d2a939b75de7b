/*
 * Translates the material's properties into the Geometry's hole just before drawing.
 */
#include "game/screens/guide/SpotlightMask.h"

#include "engine/assets/FieldTable.h"

namespace ui {

void SpotlightMask::DescribeFields(engine::FieldTable<SpotlightMask>& f) {
    f.Inherit(&engine::Geometry::DescribeFields);
}

void SpotlightMask::ApplyMaterial() {
    const HoleMaterial* m = material.Get();
    if (!m) {
        ClearHole();
        return;
    }
    const engine::Vec2 c = m->GetVector("_Center");
    if (m->shape == GuideType::Circle) {
        SetCircleHole(c, m->GetFloat("_Slider"));
        return;
    }
    const float w = m->GetFloat("_SliderX"), h = m->GetFloat("_SliderY");
    // Centre (60, 50) with half sizes 50 and 30 becomes origin (10, 20) and size 100 by 60.
    SetRectHole({c.x - w, c.y - h, 2 * w, 2 * h});
}

void SpotlightMask::Populate(engine::DrawContext& context) {
    ApplyMaterial();
    Geometry::Populate(context);
}

bool SpotlightMask::Raycast(engine::Vec2 canvasPoint) const {
    if (!takesClick) return Geometry::Raycast(canvasPoint);
    // Calls Graphic's test, bypassing Geometry's, so takesClick decides in place of the drawn
    // hole.
    return Graphic::Raycast(canvasPoint) && takesClick(canvasPoint);
}

}  // namespace ui
