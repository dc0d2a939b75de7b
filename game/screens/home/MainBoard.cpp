#include "game/screens/home/MainBoard.h"

#include <algorithm>
#include <exception>
#include <string>

#include "client/AdsModule.h"
#include "client/Client.h"
#include "client/EventManager.h"
#include "client/NativeModule.h"
#include "engine/core/Log.h"
#include "framework/localization/LocalizedUtil.h"
#include "game/screens/home/HomeLinks.h"
#include "game/screens/home/LevelBoard.h"
#include "game/screens/home/MainBGManager.h"
#include "game/screens/menu/ModMenu.h"
#include "game/services/MiscConfig.h"
#include "game/services/Services.h"

namespace ui {

using gameclient::Client;

void MainBoard::Show() {
    ModMenu* menu = ModMenu::Ins();
    if (!menu) {
        engine::Log::Error("[MainBoard] no menu stack");
        return;
    }
    try {
        Group = menu->Cover({kPath}, false);
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("[MainBoard] ") + e.what());
    }
}

int MainBoard::ShownLevel() {
    const int level = game::Services::Common ? game::Services::Common->Level : 1;
    const int total = game::Services::Levels ? game::Services::Levels->TotalLevel() : 0;
    // Without a level table the profile's level stands (play reports the missing table).
    return total > 0 ? std::min(level, total) : level;
}

void MainBoard::OnUIShow(const kitbase::ui::UIArgs& args) {
    SingleUiBehaviour<MainBoard>::OnUIShow(args);
    ShowInstalledButtons();
    CheckSpin(false);
    ShowBanner();
    CheckGiftBox();
    UpdateLevelText();
}

void MainBoard::OnUIPause(bool cover) {
    SingleUiBehaviour<MainBoard>::OnUIPause(cover);
    if (cover) {
        if (MainBGManager* bg = MainBGManager::Ins()) bg->onMainBoardCover();
    }
}

void MainBoard::OnUIResume(bool fromCover) {
    SingleUiBehaviour<MainBoard>::OnUIResume(fromCover);
    if (MainBGManager* bg = MainBGManager::Ins()) bg->onMainBoardResume();
    CheckSpin(false);
    ShowBanner();
    UpdateLevelText();
}

void MainBoard::OnEnable() {
    engine::Ref<MainBoard> self(this);
    canSpinHandle_ = gameclient::EventManager::CanSpin.Register(
        [self](const gameclient::ClientEvent&, const gameclient::ClientEvent::Args&) {
            if (self) self->CheckSpin(true);
        });
}

void MainBoard::OnDisable() {
    gameclient::EventManager::CanSpin.Remove(canSpinHandle_);
    canSpinHandle_ = 0;
}

void MainBoard::ShowInstalledButtons() {
    const std::pair<engine::Ref<engine::Node>*, bool> buttons[] = {
        {&spinAnim, HomeLinks::HasSpin()},  {&signBtn, HomeLinks::HasSign()},
        {&shopBtn, HomeLinks::HasShop()},   {&settingBtn, HomeLinks::HasSetting()},
        {&photoBtn, HomeLinks::HasTheme()}, {&guideBtn, HomeLinks::HasGuide()},
    };
    for (const auto& [button, shown] : buttons) {
        if (*button) (*button)->SetActive(shown);
    }
}

void MainBoard::CheckGiftBox() {
    const bool taken = game::Services::Common && game::Services::Common->GiftBox;
    if (giftBox) giftBox->SetActive(!taken && HomeLinks::HasGift());
}

void MainBoard::CheckSpin(bool timeCountEnd) {
    if (spinAnim) spinAnim->localRotation = 0.0f;
    int spinsToday = 0;
    if (game::Services::Today) {
        spinsToday = game::Services::Today->GetValue<int>(game::TodayType::SpinCount, 0);
    }
    bool flag = spinsToday < game::MiscConfig::SpinCount;
    if (!timeCountEnd) flag = flag && SpinCanSpin();
    spinAnimating_ = flag;
    if (spinRedPoint) spinRedPoint->SetActive(flag);
}

void MainBoard::UpdateLevelText() {
    _level = ShownLevel();
    if (LevelText) {
        LevelText->text =
            kitbase::localization::LocalizedUtil::T("UI_GAMEBOARD_ONUISHOWARGS", _level);
    }
}

void MainBoard::ShowBanner() {
    if (Client* client = Client::Ins(); client && client->Ads) {
        client->Ads->ShowBanner("", {}, {}, false);
    }
}

void MainBoard::OnGameClick() {
    ClearTrySkin();
    OpenGameBoard(ShownLevel());
}

void MainBoard::OnMenuClick() {
    LevelBoard::Show();
}

void MainBoard::OnSpinClick() {
    ShowSpinDialog();
}

void MainBoard::OnSignClick() {
    ShowSignDialog();
}

void MainBoard::GiftOnClick() {
    ShowGiftDialog();
}

void MainBoard::OnGiftClick() {
    ShowGiftDialog();
}

void MainBoard::ShopOnClick() {
    ShowShopDialog();
}

void MainBoard::OnsettingOnclick() {
    ShowSettingDialog();
}

void MainBoard::OnPhotoClick() {
    ShowThemeDialog();
}

void MainBoard::OnMoreGameClick() {
    if (Client* client = Client::Ins(); client && client->Native) client->Native->MoreGame();
}

void MainBoard::GiodeShow() {
    GuideNovice(ShownLevel());
}

}  // namespace ui
