/*
 * Ties the names that templates use for components to the C++ classes behind them. Each Register
 * call gives the registry a type, its template name and, where the class has settable fields or
 * bindable methods, the DescribeFields table that lists them. The call has to come before a
 * template naming one of these components is built.
 */
#include "game/screens/home/HomeComponents.h"

#include <string>

#include "engine/assets/ComponentRegistry.h"
#include "framework/localization/TextHelper.h"
#include "game/screens/ads/AdButton.h"
#include "game/screens/ads/NativeAds.h"
#include "game/screens/ads/NoAdBtn.h"
#include "game/screens/ads/NoAdDialog.h"
#include "game/screens/home/LevelBoard.h"
#include "game/screens/home/LevelItem.h"
#include "game/screens/home/LoadingBoard.h"
#include "game/screens/home/MainBGManager.h"
#include "game/screens/home/MainBoard.h"
#include "game/screens/home/MainCanvas.h"
#include "game/screens/home/MenuBackBtn.h"

namespace ui {

// The strings are the contract with the templates: renaming a class leaves them as they are, and
// changing one means changing the templates too.
void RegisterHomeComponents() {
    using engine::ComponentRegistry;
    // Templates name their texts by dictionary key.
    ComponentRegistry::Register<kitbase::localization::TextHelper>(
        "TextHelper", &kitbase::localization::TextHelper::DescribeFields);
    ComponentRegistry::Register<MainBoard>("MainBoard", &MainBoard::DescribeFields);
    ComponentRegistry::Register<LevelBoard>("LevelBoard", &LevelBoard::DescribeFields);
    ComponentRegistry::Register<LevelItem>("LevelItem", &LevelItem::DescribeFields);
    // No field table: the page gets its scene name and callbacks through UIArgs.
    ComponentRegistry::Register<LoadingBoard>("LoadingBoard");
    ComponentRegistry::Register<MainBGManager>("MainBGManager", &MainBGManager::DescribeFields);
    ComponentRegistry::Register<MenuBackBtn>("MenuBackBtn", &MenuBackBtn::DescribeFields);
    ComponentRegistry::Register<MainCanvas>("MainCanvas", &MainCanvas::DescribeFields);
    ComponentRegistry::Register<AdButton>("AdButton", &AdButton::DescribeFields);
    ComponentRegistry::Register<NativeAds>("NativeAds", &NativeAds::DescribeFields);
    ComponentRegistry::Register<NoAdBtn>("NoAdBtn", &NoAdBtn::DescribeFields);
    ComponentRegistry::Register<NoAdDialog>("NoAdDialog", &NoAdDialog::DescribeFields);
}

}  // namespace ui
