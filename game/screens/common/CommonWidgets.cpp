/*
 * Ties widget classes to the names templates use for them, and passes a field table for those with
 * fields a template may set.
 */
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
void RegisterCommonWidgets() {
    using engine::ComponentRegistry;
    ComponentRegistry::Register<ModTip>("ModTip");
    // CommonTip::Show depends on this entry: it spawns a template and then expects this component
    // to have come with it.
    ComponentRegistry::Register<CommonTip>("CommonTip", &CommonTip::DescribeFields);
    ComponentRegistry::Register<WaitTip>("WaitTip", &WaitTip::DescribeFields);
    // UIFadeIn's screen fade, installed by RegisterGameComponents, looks for an instance of this
    // class and reports false while there is none.
    ComponentRegistry::Register<Black>("Black", &Black::DescribeFields);
    ComponentRegistry::Register<DialogTween>("DialogTween", &DialogTween::DescribeFields);
    ComponentRegistry::Register<DoPosition>("DoPosition", &DoPosition::DescribeFields);
    ComponentRegistry::Register<DoScale>("DoScale", &DoScale::DescribeFields);
    ComponentRegistry::Register<ScreenFit>("ScreenFit", &ScreenFit::DescribeFields);
    // FullScreen takes its areas from the ScreenFit instance, so it leaves its node unchanged in a
    // layout that has no ScreenFit.
    ComponentRegistry::Register<FullScreen>("FullScreen", &FullScreen::DescribeFields);
    ComponentRegistry::Register<TabBtn>("TabBtn", &TabBtn::DescribeFields);
}

}  // namespace ui
