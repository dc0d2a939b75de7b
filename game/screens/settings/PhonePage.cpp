/*
 * Checks an address, then hands it to the QR code dialog in TV mode or to the native web view
 * otherwise.
 */
#include "game/screens/settings/PhonePage.h"

#include "client/Client.h"
#include "client/NativeModule.h"
#include "engine/core/Log.h"
#include "engine/net/OpenUrl.h"
#include "game/screens/settings/ConfigWatch.h"
#include "game/screens/settings/QRCodeDialog.h"

namespace ui {

bool PhonePage::Open(const std::string& url) {
    if (!engine::OpenUrl::IsAllowed(url)) {
        // The address may carry account values: not logged.
        engine::Log::Warning("[PhonePage] only http(s) pages are opened");
        return false;
    }
    const gameclient::ClientConfig* config = ConfigWatch::Config();
    // TV mode returns here, so it needs no native module, and the result says whether the dialog
    // opened. Without a configuration the native way is taken.
    if (config && config->TVMode) return QRCodeDialog::Show(url);
    gameclient::Client* client = gameclient::Client::Ins();
    if (!client || !client->Native) {
        engine::Log::Warning("[PhonePage] no native side to open the page");
        return false;
    }
    client->Native->OpenNativeView(url);
    return true;
}

}  // namespace ui
