/*
 * Registers the account panel as a component and installs the callbacks through which the account
 * client shows tips, the busy indicator and the panel, so the client needs no dependency on the
 * screen classes.
 */
#include "game/screens/account/AccountScreens.h"

#include <utility>

#include "client/TNPassScreens.h"
#include "engine/assets/ComponentRegistry.h"
#include "game/screens/account/TNPassUI.h"
#include "game/screens/common/CommonTip.h"
#include "game/screens/common/WaitTip.h"

namespace ui {

void RegisterAccountScreens() {
    engine::ComponentRegistry::Register<TNPassUI>("TNPassUI", &TNPassUI::DescribeFields);
    auto& screens = gameclient::TNPassScreens::Set();
    screens.tip = [](const std::string& text) { CommonTip::Show(text); };
    screens.showWait = [] { WaitTip::Show(); };
    screens.hideWait = [] { WaitTip::Hide(); };
    screens.showPanel = [](const std::string& appId, gameclient::LoginCallback onLogin, int page) {
        // The client passes the page as a plain int, which must equal a TNPassUIType value: ShowUI
        // hides all pages for a number it doesn't know.
        TNPassUI::Show(appId, std::move(onLogin), static_cast<TNPassUIType>(page));
    };
}

}  // namespace ui
