#include "game/screens/menu/ScreenLinks.h"

#include <string>
#include <string_view>

#include "client/AdsModule.h"
#include "client/Client.h"
#include "framework/localization/LocalizedUtil.h"
#include "game/puzzle/DataController.h"
#include "game/screens/board/GameController.h"
#include "game/screens/board/GameScene.h"
#include "game/screens/common/LaterParts.h"
#include "game/screens/common/CommonTip.h"
#include "game/screens/home/HomeLinks.h"
#include "game/screens/home/MainBoard.h"
#include "game/screens/menu/ModMenu.h"
#include "game/services/EntryPoints.h"

namespace ui {

void ScreenLinks::Install() {
    game::DataController::Instance();

    game::GameScene::InstallEntryPoints();
    auto& core = game::EntryPoints::Set();
    // A dialog lies over the page: the menu stack's top page holds more than one group.
    core.isDialogShow = [] {
        ModMenu* menu = ModMenu::Ins();
        auto page = menu ? menu->CurrentPage() : nullptr;
        return page && page->groups.size() > 1;
    };

    auto& board = game::LaterParts::Set();
    board.showTip = [](const std::string& text) { CommonTip::Show(text); };
    board.localize = [](const std::string& key) {
        return kitbase::localization::LocalizedUtil::T(key);
    };
    board.hideBanner = [] {
        if (gameclient::Client* client = gameclient::Client::Ins(); client && client->Ads) {
            client->Ads->HideBanner();
        }
    };
    board.mainBoardGroup = [] { return MainBoard::Group; };

    HomeLinks::Set().openGameBoard = [](int level) {
        game::GameController::StartLevel(game::GameController::ClampLevel(level));
    };
}

}  // namespace ui
