#pragma once
// The game's statistics events, each reported under its own name with a parameter map.

#include <optional>
#include <string>

#include "json/JObject.h"

namespace gameclient {

class StatEvent {
  public:
    explicit StatEvent(std::string id) : _id(std::move(id)) {}
    StatEvent(const StatEvent&) = delete;
    StatEvent& operator=(const StatEvent&) = delete;

    // Reports through the client's analytics; dropped with a log line while no client exists.
    void Trigger(const std::optional<kitbase::json::JObject>& parameters = std::nullopt) const;
    const std::string& Id() const { return _id; }

    static const StatEvent NewPlayerGuide, Unlock_Wallpaper, Change_Wallpaper, Unlock_SquareTheme,
        Change_SquareTheme, Level_Start, Level_Success, Level_Failed, Use_Back_Rune, Use_Seek_Rune,
        Use_Transform_Rune, Level_Start_1, Level_Start_5, Level_Start_10, Level_Start_20,
        Level_Start_50, Buy_Game_Grid, Buy_Back_Rune, Buy_Seek_Rune, Buy_Transform_Rune,
        Ad_DailyAwardGet, Ad_LuckySpin, Ad_GetCoin, Ad_Revival, Ad_Wallpaper, Ad_SquareTheme,
        Ad_GetRune, Ad_SavingPig, Ad_GameGrid, Ad_Is_Play, Ad_Is_Level_Play, Ad_Is_Resume_Play;

  private:
    std::string _id;
};

}  // namespace gameclient
