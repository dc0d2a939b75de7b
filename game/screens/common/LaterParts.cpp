/*
 * Passes calls from the board and its dialogs to one shared table of handlers. The functions read
 * the table at call time, so installing or resetting a handler takes effect from the next call.
 * With an empty handler, actions are skipped and queries fall back to false, null or a built-in
 * text.
 */
#include "game/screens/common/LaterParts.h"

#include <map>
#include <utility>

#include "engine/core/Log.h"

namespace game {

namespace {

LaterParts::Handlers& Current() {
    // Created on first use, so handlers can be installed during static initialization, whatever
    // the order of the source files.
    static LaterParts::Handlers handlers;
    return handlers;
}

// Until the text dictionaries exist the board shows these instead of raw keys.
const std::map<std::string, std::string>& EnglishTexts() {
    static const std::map<std::string, std::string> texts = {
        {"UI_GAMEBOARD_ONUISHOWARGS", "Level {0}"},
        {"daojubuzu", "Not enough props"},
        {"wushengyulanwei", "No move to show"},
        {"wukenicaozuo", "Nothing to undo"},
        {"PIGGYBANKDIALOG_TAKEOUT_3", "Not enough coins"},
        {"ADDSQUAREBARDIALOG_ONADCLICK", "The extra slot is already open"},
        {"ADDSQUAREBARDIALOG_ONADCLICK_1", "Extra slot added"},
    };
    return texts;
}

template <class F, class... A>
void Call(const F& f, A&&... args) {
    // Calling an empty std::function throws, so an unset handler is skipped here.
    if (f) f(std::forward<A>(args)...);
}

}  // namespace

LaterParts::Handlers& LaterParts::Set() {
    return Current();
}

void LaterParts::Reset() {
    Current() = Handlers{};
}

void ShowTip(const std::string& text) {
    // Logged before the handler is tried, so the text leaves a trace even when no tip can be
    // shown.
    engine::Log::Info("[Tip] " + text);
    Call(Current().showTip, text);
}

std::string Localize(const std::string& key) {
    // An installed localizer takes over fully: the English table is not consulted, even for keys
    // it contains.
    if (auto& f = Current().localize) return f(key);
    auto it = EnglishTexts().find(key);
    return it == EnglishTexts().end() ? key : it->second;
}

std::string LocalizeFormat(const std::string& key, const std::string& value) {
    std::string text = Localize(key);
    const auto at = text.find("{0}");
    // The 3 is the length of "{0}". "Level {0}" with value "12" becomes "Level 12"; only the first
    // placeholder is replaced.
    if (at != std::string::npos) text.replace(at, 3, value);
    return text;
}

void ShowShop(ItemType type) {
    Call(Current().showShop, type);
}
void ShowGuideBoard() {
    Call(Current().showGuideBoard);
}
bool IsGuideShown() {
    auto& f = Current().isGuideShown;
    return f && f();
}
void CloseGuide() {
    Call(Current().closeGuide);
}
void ShowRateUs() {
    Call(Current().showRateUs);
}
void ShowSpin() {
    Call(Current().showSpin);
}
void ShowTheme() {
    Call(Current().showTheme);
}
void ShowHelp() {
    Call(Current().showHelp);
}
void InjectGuidePosRect(const std::vector<engine::Rect>& rects) {
    if (auto& f = Current().injectGuidePosRect) f(rects);
}
void HideBanner() {
    Call(Current().hideBanner);
}
void ClearTrySkin() {
    Call(Current().clearTrySkin);
}
kitbase::ui::UIGroupPtr MainBoardGroup() {
    auto& f = Current().mainBoardGroup;
    return f ? f() : nullptr;
}

}  // namespace game
