/*
 * Ties the name of each UI effect component to its type in the component registry. Where a type
 * has settings, its DescribeFields function is passed along to describe the fields and methods
 * that can be reached by name. The order of the calls carries no dependency between the
 * components.
 */
#include "framework/ui/effects/EffectComponents.h"

#include "engine/assets/ComponentRegistry.h"
#include "framework/ui/effects/ActivePanelDialog.h"
#include "framework/ui/effects/AnimatorCheckEnd.h"
#include "framework/ui/effects/AutoScale.h"
#include "framework/ui/effects/ClickToShake.h"
#include "framework/ui/effects/ClipImageByMoveVert.h"
#include "framework/ui/effects/CurtainEffect.h"
#include "framework/ui/effects/CurtainEffectAuto.h"
#include "framework/ui/effects/CurtainEffectTest.h"
#include "framework/ui/effects/CurveAlpha.h"
#include "framework/ui/effects/SpriteFrameAnim.h"
#include "framework/ui/effects/TabTween.h"
#include "framework/ui/effects/TweenOnUIShow.h"
#include "framework/ui/effects/UIFadeIn.h"
#include "framework/ui/effects/UIStackTest.h"

namespace kitbase::ui {

// The strings are separate from the class names, so renaming a class does not change the name that
// is looked up.
void RegisterEffectComponents() {
    using engine::ComponentRegistry;
    ComponentRegistry::Register<AutoScale>("AutoScale", AutoScale::DescribeFields);
    // CurveAlpha describes its phase t as well, so a starting phase can be given.
    ComponentRegistry::Register<CurveAlpha>("CurveAlpha", CurveAlpha::DescribeFields);
    ComponentRegistry::Register<ClickToShake>("ClickToShake", ClickToShake::DescribeFields);
    ComponentRegistry::Register<CurtainEffect>("CurtainEffect", CurtainEffect::DescribeFields);
    ComponentRegistry::Register<SpriteFrameAnim>("SpriteFrameAnim",
                                                 SpriteFrameAnim::DescribeFields);
    // The slide distance and timings are constants in the class, so there are no fields to
    // describe.
    ComponentRegistry::Register<TabTween>("TabTween");
    ComponentRegistry::Register<TweenOnUIShow>("TweenOnUIShow");
    ComponentRegistry::Register<UIFadeIn>("UIFadeIn", UIFadeIn::DescribeFields);
    // The public lerp_ and timer are left out of this description because they are running state,
    // not settings.
    ComponentRegistry::Register<CurtainEffectAuto>("CurtainEffectAuto",
                                                   CurtainEffectAuto::DescribeFields);
    ComponentRegistry::Register<CurtainEffectTest>("CurtainEffectTest",
                                                   CurtainEffectTest::DescribeFields);
    ComponentRegistry::Register<AnimatorCheckEnd>("AnimatorCheckEnd",
                                                  AnimatorCheckEnd::DescribeFields);
    ComponentRegistry::Register<ClipImageByMoveVert>("ClipImageByMoveVert",
                                                     ClipImageByMoveVert::DescribeFields);
    // It has no described fields here; the templates it shows are held by UIStackTest, registered
    // next.
    ComponentRegistry::Register<ActivePanelDialog>("ActivePanelDialog");
    ComponentRegistry::Register<UIStackTest>("UIStackTest", UIStackTest::DescribeFields);
}

}  // namespace kitbase::ui
