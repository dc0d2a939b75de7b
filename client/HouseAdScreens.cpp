/*
 * Forwards screen requests to one process-wide set of handlers, each optional and checked at every
 * call, so the game can install or replace them at run time.
 */
#include "client/HouseAdScreens.h"

#include <utility>

#include "engine/core/Log.h"

namespace gameclient {

HouseAdScreens::Handlers& HouseAdScreens::Set() {
    static Handlers handlers;
    return handlers;
}

void HouseAdScreens::Reset() {
    Set() = Handlers{};
}

void HouseAdScreens::ShowDialog(std::function<void(bool)> onReward) {
    if (Set().showDialog) {
        Set().showDialog(std::move(onReward));
        return;
    }
    engine::Log::Warning("[HouseAds] no house-ad dialog in this game");
    // Answered even without a dialog, so a caller waiting on the result goes on, with no reward.
    if (onReward) onReward(false);
}

void HouseAdScreens::ShowTip(const std::string& text) {
    if (Set().showTip)
        Set().showTip(text);
    else
        engine::Log::Info("[HouseAds] tip: " + text);
}

void HouseAdScreens::ShowWait() {
    if (Set().showWait) Set().showWait();
}

void HouseAdScreens::HideWait() {
    if (Set().hideWait) Set().hideWait();
}

}  // namespace gameclient
