/*
 * Ties the settings family to the systems that use it. It registers the component types with their
 * field descriptions, then the questions that ShowByFunc may ask, and last installs two hooks
 * through which the account side gets its QR codes, one as a dialog and one as a bare texture.
 */
#include "game/screens/settings/SettingsComponents.h"

#include "client/TNPassScreens.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/render/QrCode.h"
#include "game/screens/account/TNPassUI.h"
#include "game/screens/settings/AgeTip.h"
#include "game/screens/settings/EvaluateDialog.h"
#include "game/screens/settings/EvaluateStar.h"
#include "game/screens/settings/Frame.h"
#include "game/screens/settings/GameHelpDialog.h"
#include "game/screens/settings/HelpDialog.h"
#include "game/screens/settings/MoreGame.h"
#include "game/screens/settings/MusicBtn.h"
#include "game/screens/settings/NetControlBtn.h"
#include "game/screens/settings/QRCodeDialog.h"
#include "game/screens/settings/SNSButton.h"
#include "game/screens/settings/SettingBtn.h"
#include "game/screens/settings/SettingDialog.h"
#include "game/screens/settings/SettingToggle.h"
#include "game/screens/settings/ShowByFunc.h"
#include "game/screens/settings/ShowByFuncTable.h"
#include "game/screens/settings/StarGroup.h"

namespace ui {

void RegisterSettingsComponents() {
    using engine::ComponentRegistry;
    // Each type is tied to a name and to the function that describes its fields and methods.
    // ShowByFunc also gets a type's name from this registry for its error messages.
    ComponentRegistry::Register<SettingDialog>("SettingDialog", &SettingDialog::DescribeFields);
    ComponentRegistry::Register<EvaluateDialog>("EvaluateDialog", &EvaluateDialog::DescribeFields);
    ComponentRegistry::Register<StarGroup>("StarGroup", &StarGroup::DescribeFields);
    ComponentRegistry::Register<EvaluateStar>("EvaluateStar", &EvaluateStar::DescribeFields);
    ComponentRegistry::Register<HelpDialog>("HelpDialog", &HelpDialog::DescribeFields);
    // A type of its own beside HelpDialog; the help button of SettingDialog opens this one.
    ComponentRegistry::Register<GameHelpDialog>("GameHelpDialog", &GameHelpDialog::DescribeFields);
    ComponentRegistry::Register<QRCodeDialog>("QRCodeDialog", &QRCodeDialog::DescribeFields);
    ComponentRegistry::Register<MusicBtn>("MusicBtn", &MusicBtn::DescribeFields);
    ComponentRegistry::Register<SettingBtn>("SettingBtn", &SettingBtn::DescribeFields);
    ComponentRegistry::Register<SettingToggle>("SettingToggle", &SettingToggle::DescribeFields);
    ComponentRegistry::Register<ShowByFunc>("ShowByFunc", &ShowByFunc::DescribeFields);
    ComponentRegistry::Register<NetControlBtn>("NetControlBtn", &NetControlBtn::DescribeFields);
    ComponentRegistry::Register<SNSButton>("SNSButton", &SNSButton::DescribeFields);
    ComponentRegistry::Register<MoreGame>("MoreGame", &MoreGame::DescribeFields);
    ComponentRegistry::Register<AgeTip>("AgeTip", &AgeTip::DescribeFields);
    ComponentRegistry::Register<Frame>("Frame", &Frame::DescribeFields);

    // The string must equal the FuncName a template carries, since a name that is not found is
    // logged and changes nothing. A question must return bool, or ShowByFunc refuses the answer.
    ShowByFuncTable::Register("HasTheme", &SettingDialog::HasTheme);
    // Reads the stored state, so it does not depend on the button's Start having run. With Show
    // false, a ShowByFunc asking this shows its targets only while the network is not connected.
    ShowByFuncTable::Register("IsConnected", &SNSButton::IsConnected);

    // The account client's pages for a phone (the user centre in TV mode) show here.
    gameclient::TNPassScreens::Set().showQRCode = [](const std::string& url) {
        // The result is dropped here; a failed opening is seen only in the log that
        // InfoDialog::Open writes.
        QRCodeDialog::Show(url);
    };
    // The account panel's find-password page shows its address as a QR code too.
    TNPassUI::SetQRMaker([](const std::string& text) { return engine::QrCode::MakeTexture(text); });
}

}  // namespace ui
