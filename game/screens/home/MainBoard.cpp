/*
 * Runs the home screen: it refreshes its widgets when the menu stack shows or resumes it, and
 * turns button clicks into a level start or another screen. Show puts the page on the stack and
 * keeps its group in Group, which the back controls compare with the top group. OnUIShow and
 * OnUIResume both recheck the spin hint, banner, level text and treasure box; between OnEnable and
 * OnDisable the CanSpin event rechecks the spin hint as well.
 */
#include "game/screens/home/MainBoard.h"
#include "game/screens/skins/ThemeDialog.h"
#include "game/screens/skins/TrySkin.h"

#include <algorithm>
#include <exception>
#include <string>

#include "client/AdsModule.h"
#include "client/Client.h"
#include "client/EventManager.h"
#include "client/NativeModule.h"
#include "engine/assets/FieldTable.h"
#include "engine/core/Log.h"
#include "framework/localization/LocalizedUtil.h"
#include "game/screens/board/GameController.h"
#include "game/screens/daily/SignDialog.h"
#include "game/screens/daily/SpinDialog.h"
#include "game/screens/home/LevelBoard.h"
#include "game/screens/home/MainBGManager.h"
#include "game/screens/menu/ModMenu.h"
#include "game/screens/settings/SettingDialog.h"
#include "game/screens/shop/RewardDialogs.h"
#include "game/screens/shop/ShopDialog.h"
#include "game/services/MiscConfig.h"
#include "game/services/Services.h"

namespace ui {

using gameclient::Client;

// Group is assigned only if Cover returns; after an exception it keeps its earlier value, and
// MenuBackBtn and MenuBackKey go on comparing with that one.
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

// With 100 levels, a profile at level 101 shows 100; without a profile service the level is 1.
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
    if (game::TreasureBox* box = treasureBox.Get()) box->Check();
}

// A pause without cover leaves the background as it is.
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
    if (game::TreasureBox* box = treasureBox.Get()) box->Check();
}

// The listener is the home screen's while it is enabled (removed in OnDisable).
void MainBoard::OnEnable() {
    // The listener captures this, so the handle is kept for OnDisable; left registered, it could
    // call a board that is gone.
    canSpinHandle_ = gameclient::EventManager::CanSpin.Register(
        [this](const gameclient::ClientEvent&, const gameclient::ClientEvent::Args&) {
            CheckSpin(true);
        });
}

void MainBoard::OnDisable() {
    gameclient::EventManager::CanSpin.Remove(canSpinHandle_);
    canSpinHandle_ = 0;
}

void MainBoard::ShowInstalledButtons() {
    // The table holds pointers to the Ref members, so a button the template left unset is an empty
    // Ref and is skipped below.
    const std::pair<engine::Ref<engine::Node>*, bool> buttons[] = {
        {&spinAnim, true},
        {&signBtn, true},
        {&shopBtn, true},
        {&settingBtn, true},
        {&photoBtn, true},
        {&guideBtn, false},  // the older guide, which no scene of the game opens
    };
    for (const auto& [button, shown] : buttons) {
        if (*button) (*button)->SetActive(shown);
    }
}

void MainBoard::CheckGiftBox() {
    // Without the profile service nothing counts as taken, so the box shows.
    const bool taken = game::Services::Common && game::Services::Common->GiftBox;
    if (giftBox) giftBox->SetActive(!taken);
}

// Decides whether the spin button hints at a free spin. The day's count must be below
// MiscConfig::SpinCount; with timeCountEnd false the spin service must exist and agree too, while
// true, as the CanSpin event passes it, skips that question. With a limit of 5, say, 4 spins today
// pass and 5 fail.
void MainBoard::CheckSpin(bool timeCountEnd) {
    // Back upright, so a hint that stops leaves no tilt behind.
    if (spinAnim) spinAnim->localRotation = 0.0f;
    int spinsToday = 0;
    if (game::Services::Today) {
        spinsToday = game::Services::Today->GetValue<int>(game::TodayType::SpinCount, 0);
    }
    bool flag = spinsToday < game::MiscConfig::SpinCount;
    if (!timeCountEnd) flag = flag && game::Services::Spin && game::Services::Spin->CanSpin();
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
    // Cleared before the start, so the level does not open with a skin left over from a trial.
    SkinControl::ClearTrySkin();
    // ShownLevel caps the level only when the level total is known and otherwise passes the
    // profile's level through, so ClampLevel has the last word.
    game::GameController::StartLevel(game::GameController::ClampLevel(ShownLevel()));
}

void MainBoard::OnMenuClick() {
    LevelBoard::Show();
}

void MainBoard::OnSpinClick() {
    SpinDialog::Show();
}

void MainBoard::OnSignClick() {
    SignDialog::Show();
}

void MainBoard::GiftOnClick() {
    game::GiftDialog::Show();
}

void MainBoard::OnGiftClick() {
    game::GiftDialog::Show();
}

void MainBoard::ShopOnClick() {
    game::ShopDialog::Show(game::ItemType::None);
}

void MainBoard::OnGetCoinClick() {
    game::GetCoinDialog::Show();
}

void MainBoard::OnsettingOnclick() {
    SettingDialog::Show();
}

void MainBoard::OnPhotoClick() {
    game::ThemeDialog::Show();
}

void MainBoard::OnMoreGameClick() {
    if (Client* client = Client::Ins(); client && client->Native) client->Native->MoreGame();
}

// The older guide that answered this button is in no scene of the game, so nothing opens and
// the button stays hidden.
void MainBoard::GiodeShow() {}

// Templates bind these strings, odd spellings included, so a renamed member keeps its string
// unless the templates change as well.
void MainBoard::DescribeFields(engine::FieldTable<MainBoard>& f) {
    f.Ref("spinAnim", &MainBoard::spinAnim);
    f.Ref("LevelText", &MainBoard::LevelText);
    f.Ref("spinRedPoint", &MainBoard::spinRedPoint);
    f.Ref("giftBox", &MainBoard::giftBox);
    f.Ref("signBtn", &MainBoard::signBtn);
    f.Ref("shopBtn", &MainBoard::shopBtn);
    f.Ref("treasureBox", &MainBoard::treasureBox);
    f.Method("OnGetCoinClick", &MainBoard::OnGetCoinClick);
    f.Ref("settingBtn", &MainBoard::settingBtn);
    f.Ref("photoBtn", &MainBoard::photoBtn);
    f.Ref("guideBtn", &MainBoard::guideBtn);
    f.Method("OnGameClick", &MainBoard::OnGameClick);
    f.Method("OnMenuClick", &MainBoard::OnMenuClick);
    f.Method("OnSpinClick", &MainBoard::OnSpinClick);
    f.Method("OnSignClick", &MainBoard::OnSignClick);
    f.Method("GiftOnClick", &MainBoard::GiftOnClick);
    f.Method("OnGiftClick", &MainBoard::OnGiftClick);
    f.Method("ShopOnClick", &MainBoard::ShopOnClick);
    f.Method("OnsettingOnclick", &MainBoard::OnsettingOnclick);
    f.Method("OnPhotoClick", &MainBoard::OnPhotoClick);
    f.Method("OnMoreGameClick", &MainBoard::OnMoreGameClick);
    f.Method("GiodeShow", &MainBoard::GiodeShow);
    f.Method("OnVipClick", &MainBoard::OnVipClick);
}

}  // namespace ui
