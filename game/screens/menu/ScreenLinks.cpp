/*
 * Joins the screens through callbacks: Install stores lambdas in two shared sets of hooks, one for
 * the board and one for the home screen, so it has to run before either screen uses a hook.
 */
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

namespace ui {

void ScreenLinks::Install() {
    game::DataController::Instance();

    game::GameScene::Subscribe();

    auto& board = game::LaterParts::Set();
    board.showTip = [](const std::string& text) { CommonTip::Show(text); };
    board.localize = [](const std::string& key) {
        return kitbase::localization::LocalizedUtil::T(key);
    };
    // The client is looked up at each call instead of being captured, because a game restart can
    // replace it.
    board.hideBanner = [] {
        if (gameclient::Client* client = gameclient::Client::Ins(); client && client->Ads) {
            client->Ads->HideBanner();
        }
    };
    board.mainBoardGroup = [] { return MainBoard::Group; };

    // The level number passes through ClampLevel before the board starts it.
    HomeLinks::Set().openGameBoard = [](int level) {
        game::GameController::StartLevel(game::GameController::ClampLevel(level));
    };
}

}  // namespace ui
