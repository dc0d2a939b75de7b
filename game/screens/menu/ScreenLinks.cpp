#include "game/screens/menu/ScreenLinks.h"

#include <string>
#include <string_view>

#include "client/AdsModule.h"
#include "client/Client.h"
#include "framework/localization/LocalizedUtil.h"
#include "game/audio/AudioManager.h"
#include "game/puzzle/DataController.h"
#include "game/screens/GameController.h"
#include "game/screens/GameEvents.h"
#include "game/screens/LaterParts.h"
#include "game/screens/LoseDialog.h"
#include "game/screens/ReviveDialog.h"
#include "game/screens/WinDialog.h"
#include "game/screens/common/CommonTip.h"
#include "game/screens/home/HomeLinks.h"
#include "game/screens/home/MainBoard.h"
#include "game/screens/menu/ModMenu.h"
#include "game/services/EntryPoints.h"

namespace ui {

void ScreenLinks::Install() {
    game::DataController::Instance();

    auto& core = game::EntryPoints::Set();
    core.showWinDialog = [](int star) { game::WinDialog::Show(star); };
    core.showReviveDialog = [] { game::ReviveDialog::Show(); };
    core.showLoseDialog = [] { game::LoseDialog::Show(); };
    core.playEffect = [](std::string_view path) {
        if (game::AudioPlayer* sfx = game::AudioManager::Sfx()) sfx->Play(path);
    };
    core.raiseEvent = [](std::string_view name) { game::GameEvents::Trigger(name); };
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
