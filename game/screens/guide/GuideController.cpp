/*
 * Joins the mask, its two guides and its two materials behind a single Guide call. Init must
 * succeed first, as it finds the parts and hooks the click test into the mask. Guide then records
 * the target, which later clicks are tested against.
 */
#include "game/screens/guide/GuideController.h"

#include <optional>

#include "engine/assets/FieldTable.h"
#include "engine/core/Log.h"
#include "game/screens/guide/SpotGeometry.h"

namespace ui {

void GuideController::DescribeFields(engine::FieldTable<GuideController>& f) {
    f.Ref("rectMat", &GuideController::rectMat);
    f.Ref("circleMat", &GuideController::circleMat);
}

void GuideController::Init() {
    mask = engine::Ref<SpotlightMask>(node()->GetComponent<SpotlightMask>());
    if (!mask) throw GuideInitError("mask 初始化失败!");
    // Both materials are required even if one shape is used; a missing guide component is only
    // logged later, when Guide asks for it.
    if (!rectMat || !circleMat) throw GuideInitError("材质未赋值!");
    circleGuide = engine::Ref<CircleGuide>(node()->GetComponent<CircleGuide>());
    rectGuide = engine::Ref<RectGuide>(node()->GetComponent<RectGuide>());
    // The callback is stored in the mask, so it holds a Ref and checks it at each click; with the
    // controller gone, no click is taken.
    engine::Ref<GuideController> self(this);
    mask->takesClick = [self](engine::Vec2 p) {
        const GuideController* c = self.Get();
        return c && c->TakesClick(p);
    };
}

void GuideController::Guide(engine::Node* canvas, engine::Node* t, GuideType type,
                            TranslateType translateType, float time) {
    target = engine::Ref<engine::Node>(t);
    guideType = type;
    SpotlightMask* m = mask.Get();
    if (!m) {
        engine::Log::Error("[Guide] Guide before Init");
        return;
    }
    const bool circle = type == GuideType::Circle;
    // Must precede guide->Guide, which picks up the mask's current material and writes the hole
    // there.
    m->material = circle ? circleMat : rectMat;
    GuideBase* guide = circle ? static_cast<GuideBase*>(circleGuide.Get())
                              : static_cast<GuideBase*>(rectGuide.Get());
    if (!guide) {
        engine::Log::Error(circle ? "[Guide] no circle guide on the mask"
                                  : "[Guide] no rect guide on the mask");
        return;
    }
    guide->Guide(canvas, t, translateType, time);
}

bool GuideController::TakesClick(engine::Vec2 p) const {
    const engine::Node* t = target.Get();
    return spot_geometry::TakesClick(
        t ? std::optional<engine::Rect>(spot_geometry::WorldRectOf(*t)) : std::nullopt, p);
}

}  // namespace ui
