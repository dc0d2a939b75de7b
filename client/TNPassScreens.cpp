/*
 * Passes each screen request to the handler installed for it, held in one shared object that Set
 * exposes for filling in. A request whose handler is empty ends in LogMissing, which keeps the
 * names already reported.
 */
#include "client/TNPassScreens.h"

#include <set>
#include <utility>

#include "engine/core/Log.h"

namespace gameclient {

namespace {

TNPassScreens::Handlers& Current() {
    static TNPassScreens::Handlers handlers;
    return handlers;
}

// The transparent std::less<> lets LogMissing look up a string_view without building a string.
std::set<std::string, std::less<>>& Logged() {
    static std::set<std::string, std::less<>> logged;
    return logged;
}

}  // namespace

TNPassScreens::Handlers& TNPassScreens::Set() {
    return Current();
}

void TNPassScreens::Reset() {
    Current() = Handlers{};
    Logged().clear();
}

// Showing and hiding the busy indicator share one name, so together they log a single line.
void TNPassScreens::LogMissing(std::string_view what) {
    if (Logged().count(what)) return;
    Logged().emplace(what);
    engine::Log::Info("[TNPass] no " + std::string(what) + " screen; call ignored");
}

void TNPassScreens::Tip(const std::string& text) {
    if (Current().tip)
        Current().tip(text);
    else
        LogMissing("tip");
}

void TNPassScreens::ShowWait() {
    if (Current().showWait)
        Current().showWait();
    else
        LogMissing("busy");
}

void TNPassScreens::HideWait() {
    if (Current().hideWait)
        Current().hideWait();
    else
        LogMissing("busy");
}

void TNPassScreens::ShowPanel(const std::string& appId, LoginCallback onLogin, int page) {
    if (Current().showPanel) {
        Current().showPanel(appId, std::move(onLogin), page);
        return;
    }
    LogMissing("account panel");
    // Answers none, so a caller waiting for the login is not left without a reply.
    if (onLogin) onLogin(std::nullopt);
}

void TNPassScreens::ShowQRCode(const std::string& url) {
    if (Current().showQRCode)
        Current().showQRCode(url);
    else
        LogMissing("QR-code");
}

}  // namespace gameclient
