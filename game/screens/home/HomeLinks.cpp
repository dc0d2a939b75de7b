/*
 * Forwards each call to the matching handler in one process-wide table, which other screens fill
 * through HomeLinks::Set(). Calling an empty std::function throws, so each forward tests its
 * handler first.
 */
#include "game/screens/home/HomeLinks.h"

#include <string>

#include "engine/core/Log.h"

namespace ui {

namespace {

// A function-local static is built on first use, so a handler can be installed from any start-up
// code, whatever the initialization order.
HomeLinks::Handlers& Storage() {
    static HomeLinks::Handlers handlers;
    return handlers;
}

template <class F, class... A>
void Call(const F& handler, A... args) {
    if (handler) handler(args...);
}

}  // namespace

HomeLinks::Handlers& HomeLinks::Set() {
    return Storage();
}

void HomeLinks::Reset() {
    // Fresh Handlers hold empty functions, so all links are dropped at once.
    Storage() = Handlers{};
}

void OpenGameBoard(int level) {
    if (!Storage().openGameBoard) {
        engine::Log::Error("[Home] no game board to open level " + std::to_string(level));
        return;
    }
    Storage().openGameBoard(level);
}

void ShowSpinDialog() {
    Call(Storage().showSpin);
}
void ShowSignDialog() {
    Call(Storage().showSign);
}
void ShowGiftDialog() {
    Call(Storage().showGift);
}
void ShowShopDialog() {
    Call(Storage().showShop);
}
void ShowSettingDialog() {
    Call(Storage().showSetting);
}
void ShowThemeDialog() {
    Call(Storage().showTheme);
}
void ShowGetCoinDialog() {
    Call(Storage().showGetCoin);
}
void GuideNovice(int level) {
    Call(Storage().guideNovice, level);
}
bool SpinCanSpin() {
    return Storage().canSpin ? Storage().canSpin() : false;
}
void ClearTrySkin() {
    Call(Storage().clearTrySkin);
}

}  // namespace ui
