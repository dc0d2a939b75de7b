/*
 * Defines the game's statistic events as shared constants and sends them to the analytics module.
 * Game code picks a constant and calls Trigger on it, which looks up the running client at that
 * moment and passes on the event's id with the given parameters. Nothing is queued: an event
 * raised without a client or its Analytcs module is logged and lost.
 */
#include "client/StatEvent.h"

#include "client/AnalytcsModule.h"
#include "client/Client.h"
#include "engine/core/Log.h"

namespace gameclient {

const StatEvent StatEvent::NewPlayerGuide("NewPlayerGuide");
const StatEvent StatEvent::Unlock_Wallpaper("Unlock_Wallpaper");
const StatEvent StatEvent::Change_Wallpaper("Change_Wallpaper");
const StatEvent StatEvent::Unlock_SquareTheme("Unlock_SquareTheme");
const StatEvent StatEvent::Change_SquareTheme("Change_SquareTheme");
const StatEvent StatEvent::Level_Start("Level_Start");
const StatEvent StatEvent::Level_Success("Level_Success");
const StatEvent StatEvent::Level_Failed("Level_Failed");
const StatEvent StatEvent::Use_Back_Rune("Use_Back_Rune");
const StatEvent StatEvent::Use_Seek_Rune("Use_Seek_Rune");
const StatEvent StatEvent::Use_Transform_Rune("Use_Transform_Rune");
// The level number is part of the id. Trigger compares no levels, so the caller picks the constant
// for level 1, 5, 10, 20 or 50 itself.
const StatEvent StatEvent::Level_Start_1("Level_Start_1");
const StatEvent StatEvent::Level_Start_5("Level_Start_5");
const StatEvent StatEvent::Level_Start_10("Level_Start_10");
const StatEvent StatEvent::Level_Start_20("Level_Start_20");
const StatEvent StatEvent::Level_Start_50("Level_Start_50");
const StatEvent StatEvent::Buy_Game_Grid("Buy_Game_Grid");
const StatEvent StatEvent::Buy_Back_Rune("Buy_Back_Rune");
const StatEvent StatEvent::Buy_Seek_Rune("Buy_Seek_Rune");
const StatEvent StatEvent::Buy_Transform_Rune("Buy_Transform_Rune");
const StatEvent StatEvent::Ad_DailyAwardGet("Ad_DailyAwardGet");
const StatEvent StatEvent::Ad_LuckySpin("Ad_LuckySpin");
const StatEvent StatEvent::Ad_GetCoin("Ad_GetCoin");
const StatEvent StatEvent::Ad_Revival("Ad_Revival");
const StatEvent StatEvent::Ad_Wallpaper("Ad_Wallpaper");
const StatEvent StatEvent::Ad_SquareTheme("Ad_SquareTheme");
const StatEvent StatEvent::Ad_GetRune("Ad_GetRune");
const StatEvent StatEvent::Ad_SavingPig("Ad_SavingPig");
const StatEvent StatEvent::Ad_GameGrid("Ad_GameGrid");
const StatEvent StatEvent::Ad_Is_Play("Ad_Is_Play");
const StatEvent StatEvent::Ad_Is_Level_Play("Ad_Is_Level_Play");
const StatEvent StatEvent::Ad_Is_Resume_Play("Ad_Is_Resume_Play");

// Keeps no record of earlier calls, so raising the same event twice passes it on twice.
void StatEvent::Trigger(const std::optional<kitbase::json::JObject>& parameters) const {
    Client* client = Client::Ins();
    if (!client || !client->Analytcs) {
        engine::Log::Warning("[StatEvent] " + _id + " raised without a client; dropped");
        return;
    }
    // The id and the parameters are what varies between events; the second and last arguments are
    // the same for all. Missing parameters are passed on as missing, not as an empty object.
    client->Analytcs->Event(_id, std::nullopt, parameters, "");
}

}  // namespace gameclient
