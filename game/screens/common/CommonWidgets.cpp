#include "game/screens/common/CommonWidgets.h"

#include <string>
#include <utility>
#include <vector>

#include "engine/assets/ComponentRegistry.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/screens/common/Black.h"
#include "game/screens/common/CommonTip.h"
#include "game/screens/common/DialogTween.h"
#include "game/screens/common/FullScreen.h"
#include "game/screens/common/ModTip.h"
#include "game/screens/common/SMotionTween.h"
#include "game/screens/common/ScreenFit.h"
#include "game/screens/common/TabBtn.h"
#include "game/screens/common/WaitTip.h"

namespace ui {
namespace {

std::vector<std::pair<std::string, engine::Ease>> EaseNames() {
    using E = engine::Ease;
    return {
        {"Linear", E::Linear},         {"InSine", E::InSine},         {"OutSine", E::OutSine},
        {"InOutSine", E::InOutSine},   {"InQuad", E::InQuad},         {"OutQuad", E::OutQuad},
        {"InOutQuad", E::InOutQuad},   {"InCubic", E::InCubic},       {"OutCubic", E::OutCubic},
        {"InOutCubic", E::InOutCubic}, {"InBack", E::InBack},         {"OutBack", E::OutBack},
        {"InOutBack", E::InOutBack},   {"OutElastic", E::OutElastic}, {"OutBounce", E::OutBounce}};
}

template <class T>
void MotionFields(engine::FieldTable<T>& f) {
    f.Vec3("from", &T::from);
    f.Vec3("to", &T::to);
    f.Enum("easeType", &T::easeType, EaseNames());
    f.Float("duration", &T::duration);
    f.Float("delay", &T::delay);
    f.Bool("ignoreScale", &T::ignoreScale);
    f.Bool("isLoop", &T::isLoop);
    f.Enum("loopType", &T::loopType,
           {{"Restart", engine::LoopType::Restart}, {"Yoyo", engine::LoopType::Yoyo}});
    f.Int("loopCount", &T::loopCount);
}

}  // namespace

void RegisterCommonWidgets() {
    using engine::ComponentRegistry;
    using engine::FieldTable;
    ComponentRegistry::Register<ModTip>("ModTip");
    ComponentRegistry::Register<CommonTip>("CommonTip", &CommonTip::DescribeFields);
    ComponentRegistry::Register<WaitTip>("WaitTip", &WaitTip::DescribeFields);
    ComponentRegistry::Register<Black>("Black", &Black::DescribeFields);
    ComponentRegistry::Register<DialogTween>("DialogTween", [](FieldTable<DialogTween>& f) {
        f.Enum("tweenType", &DialogTween::tweenType,
               {{"FromRight", DialogTweenType::FromRight},
                {"FromBottom", DialogTweenType::FromBottom}});
        f.Float("offset", &DialogTween::offset);
        f.Float("duration", &DialogTween::duration);
        f.Enum("ease", &DialogTween::ease, EaseNames());
        f.Ref("target", &DialogTween::target);
        f.Float("delay", &DialogTween::delay);
        f.Method("Back", &DialogTween::Back);
    });
    ComponentRegistry::Register<DoPosition>("DoPosition", MotionFields<DoPosition>);
    ComponentRegistry::Register<DoScale>("DoScale", MotionFields<DoScale>);
    ComponentRegistry::Register<ScreenFit>("ScreenFit", &ScreenFit::DescribeFields);
    ComponentRegistry::Register<FullScreen>("FullScreen", &FullScreen::DescribeFields);
    ComponentRegistry::Register<TabBtn>("TabBtn", &TabBtn::DescribeFields);
}

}  // namespace ui
