/*
 * Registers the tutorial's component types with the engine's registry under the names given here
 * as strings.
 */
#include "game/screens/guide/GuideComponents.h"

#include "engine/assets/ComponentRegistry.h"
#include "game/screens/guide/CircleGuide.h"
#include "game/screens/guide/Finger.h"
#include "game/screens/guide/GuideBoard.h"
#include "game/screens/guide/GuideController.h"
#include "game/screens/guide/HoleMaterial.h"
#include "game/screens/guide/RectGuide.h"
#include "game/screens/guide/SpotlightMask.h"

namespace ui {

void RegisterGuideComponents() {
    using engine::ComponentRegistry;
    ComponentRegistry::Register<HoleMaterial>("HoleMaterial", &HoleMaterial::DescribeFields);
    ComponentRegistry::Register<SpotlightMask>("SpotlightMask", &SpotlightMask::DescribeFields);
    // RectGuide, like CircleGuide and Finger, is registered without a field description: its
    // members start from the defaults in the class and are filled by calls at run time, while the
    // other types also pass their DescribeFields.
    ComponentRegistry::Register<RectGuide>("RectGuide");
    ComponentRegistry::Register<CircleGuide>("CircleGuide");
    ComponentRegistry::Register<GuideController>("GuideController",
                                                 &GuideController::DescribeFields);
    ComponentRegistry::Register<Finger>("Finger");
    ComponentRegistry::Register<GuideBoard>("GuideBoard", &GuideBoard::DescribeFields);
}

}  // namespace ui
