/*
 * Routes calls for optional screens to installed handlers, or logs their absence. Handlers and the
 * names already logged live in two function-local statics, created on first use. The public Show
 * functions pass through one template that tests the handler at the moment of the call, so a
 * handler may be installed or replaced at any time.
 */
#include "game/screens/common/MissingScreens.h"

#include <set>
#include <string>
#include <utility>

#include "engine/core/Log.h"

namespace game {

namespace {

MissingScreens::Handlers& Current() {
    static MissingScreens::Handlers handlers;
    return handlers;
}

std::set<std::string, std::less<>>& Logged() {
    static std::set<std::string, std::less<>> logged;
    return logged;
}

}  // namespace

MissingScreens::Handlers& MissingScreens::Set() {
    return Current();
}

void MissingScreens::Reset() {
    Current() = Handlers{};
    // Without this, a name logged before the reset would stay silent afterwards.
    Logged().clear();
}

void MissingScreens::LogMissing(std::string_view what) {
    if (Logged().count(what)) return;
    Logged().emplace(what);
    engine::Log::Info("[Screens] no " + std::string(what) + " in this game; call ignored");
}

namespace {

// Runs the handler, or logs once under `what` that its screen is missing.
template <class F, class... A>
auto Call(const F& handler, std::string_view what, void (*log)(std::string_view), A&&... args) {
    using R = decltype(handler(std::forward<A>(args)...));
    if (handler) return handler(std::forward<A>(args)...);
    log(what);
    // R() also compiles when R is void; for a bool handler it yields false.
    return R();
}

}  // namespace

void MissingScreens::ShowRateUs() {
    Call(Current().showRateUs, "rate-us dialog", LogMissing);
}
void MissingScreens::ShowSetting() {
    Call(Current().showSetting, "settings dialog", LogMissing);
}
void MissingScreens::ShowHelp() {
    Call(Current().showHelp, "help dialog", LogMissing);
}

}  // namespace game
