#pragma once
// TNPassScreens: what the account client asks of the screens above it: a tip, the busy
// indicator, the account panel and the QR-code dialog. The game installs the handlers at
// start-up; a call without one logs once (never its text) and does nothing, and the panel
// call then answers none.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "json/JObject.h"

namespace gameclient {

using LoginResult = std::optional<kitbase::json::JObject>;
using LoginCallback = std::function<void(const LoginResult&)>;

class TNPassScreens {
  public:
    struct Handlers {
        std::function<void(const std::string& text)> tip;  // CommonTip
        std::function<void()> showWait;                    // WaitTip
        std::function<void()> hideWait;
        // TNPassUI.Show(appId, onLogin, page)
        std::function<void(const std::string& appId, LoginCallback onLogin, int page)> showPanel;
        std::function<void(const std::string& url)> showQRCode;  // the QR-code dialog
    };

    static Handlers& Set();
    static void Reset();  // no handlers; each missing call logs once again

    static void Tip(const std::string& text);
    static void ShowWait();
    static void HideWait();
    static void ShowPanel(const std::string& appId, LoginCallback onLogin, int page);
    static void ShowQRCode(const std::string& url);

  private:
    static void LogMissing(std::string_view what);
};

}  // namespace gameclient
