#pragma once
// GuideController: on the tutorial's mask. Init finds the mask and its two guides and checks
// the two materials (throwing GuideInitError when the template lacks them); Guide puts the
// chosen hole over a target. Hit test: without a target every click passes; with one the mask
// takes a click exactly when it falls outside the target's rect.

#include <stdexcept>

#include "engine/assets/FieldTableFwd.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "game/screens/guide/CircleGuide.h"
#include "game/screens/guide/GuideTypes.h"
#include "game/screens/guide/HoleMaterial.h"
#include "game/screens/guide/RectGuide.h"
#include "game/screens/guide/SpotlightMask.h"

namespace ui {

class GuideInitError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

class GuideController : public engine::Behaviour {
  public:
    static void DescribeFields(engine::FieldTable<GuideController>& f);

    engine::Ref<CircleGuide> circleGuide;
    engine::Ref<RectGuide> rectGuide;
    engine::Ref<HoleMaterial> rectMat;
    engine::Ref<HoleMaterial> circleMat;
    engine::Ref<SpotlightMask> mask;
    engine::Ref<engine::Node> target;
    GuideType guideType = GuideType::Rect;

    void Init();
    // The hole of `type` over target (null: the whole screen open), in the space of canvas.
    void Guide(engine::Node* canvas, engine::Node* target, GuideType type,
               TranslateType translateType, float time);
    // Whether the mask takes a click at a canvas (world) point.
    bool TakesClick(engine::Vec2 canvasPoint) const;
};

}  // namespace ui
