/*
 * Fills the four PlatformCalls handlers with lambdas that forward to the ad service, the stat
 * events and the client configuration. Each lambda looks up its target when called, so Install may
 * run before the ad service or client exists. It must run again after PlatformCalls::Reset, which
 * drops these handlers.
 */
#include "game/screens/common/PlatformLinks.h"

#include <array>
#include <string>
#include <utility>

#include "client/Client.h"
#include "client/ClientConfig.h"
#include "client/StatEvent.h"
#include "engine/core/Log.h"
#include "game/screens/common/PlatformCalls.h"
#include "game/services/Services.h"

namespace game {
namespace {

const gameclient::StatEvent* FindStat(const std::string& id) {
    using E = gameclient::StatEvent;
    // The size must match the list: a larger one leaves null entries at the end, which the loop
    // below would dereference. A new event must be added here to be found by its id.
    static const std::array<const E*, 32> all = {
        &E::NewPlayerGuide,     &E::Unlock_Wallpaper,   &E::Change_Wallpaper,
        &E::Unlock_SquareTheme, &E::Change_SquareTheme, &E::Level_Start,
        &E::Level_Success,      &E::Level_Failed,       &E::Use_Back_Rune,
        &E::Use_Seek_Rune,      &E::Use_Transform_Rune, &E::Level_Start_1,
        &E::Level_Start_5,      &E::Level_Start_10,     &E::Level_Start_20,
        &E::Level_Start_50,     &E::Buy_Game_Grid,      &E::Buy_Back_Rune,
        &E::Buy_Seek_Rune,      &E::Buy_Transform_Rune, &E::Ad_DailyAwardGet,
        &E::Ad_LuckySpin,       &E::Ad_GetCoin,         &E::Ad_Revival,
        &E::Ad_Wallpaper,       &E::Ad_SquareTheme,     &E::Ad_GetRune,
        &E::Ad_SavingPig,       &E::Ad_GameGrid,        &E::Ad_Is_Play,
        &E::Ad_Is_Level_Play,   &E::Ad_Is_Resume_Play};
    // A linear search comparing ids exactly, including case; the first match wins.
    for (const E* e : all)
        if (e->Id() == id) return e;
    return nullptr;
}

}  // namespace

void PlatformLinks::Install() {
    auto& calls = PlatformCalls::Set();
    calls.showInter = [](const std::string& placement, std::function<void()> finish) {
        // With no ad service, finish is dropped without being called, so the caller must continue
        // on its own when it gets false.
        if (!Services::Ad) return false;
        return Services::Ad->ShowInter(placement, std::move(finish));
    };
    calls.showVideo = [](std::function<void()> finish) {
        if (!Services::Ad) {
            engine::Log::Info("[Ads] no rewarded video is available");
            return;
        }
        Services::Ad->ShowVideo(std::move(finish));
    };
    calls.stat = [](const StatRecord& record) {
        if (const gameclient::StatEvent* e = FindStat(record.id)) {
            e->Trigger(record.parameters);
        } else {
            // An unlisted id is only warned about here; StatEventTrigger still records it.
            engine::Log::Warning("[Stat] unknown event " + record.id);
        }
    };
    calls.configInt = [](const std::string& key, int defaultValue) {
        gameclient::Client* client = gameclient::Client::Ins();
        if (!client || !client->Config) return defaultValue;
        // Only these three keys reach the client configuration; another key gets the caller's
        // default even when the client is present.
        if (key == "InterIntervalAfterGame") return client->Config->InterIntervalAfterGame;
        if (key == "InterPauseCD") return client->Config->InterPauseCD;
        if (key == "RemoveAdsTime") return client->Config->RemoveAdsTime;
        return defaultValue;
    };
}

}  // namespace game
