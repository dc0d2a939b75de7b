#pragma once
// Game-wide constant keys: native event names, share keys and the preference key names of the
// game's services; and the game-service platform's application id of this build.

#include <string_view>

namespace gameclient {

struct Defines {
    // The game-service platform application id (32 upper-case hex digits), a setting of the build.
    static constexpr std::string_view VANGO_CENTER_APPID = "A7E2F91B3D6C8E0F4A2B7D9C1E5F3A8B";

    static constexpr std::string_view SettingUDID = "UDID";
    static constexpr std::string_view LogoutEvent = "User.Logout";
    static constexpr std::string_view IAPUpdateEvent = "IAP.Update";
    static constexpr std::string_view IAPResultEvent = "IAP.Result";
    static constexpr std::string_view ConfigUpdateEvent = "Config.Update";
    static constexpr std::string_view ShareAssetsImage = "AssetImage";
    static constexpr std::string_view ShareMarketUrl = "MarketURL";

    static constexpr std::string_view CommonInfo = "CommonInfo";
    static constexpr std::string_view Level = "Level";
    static constexpr std::string_view GuideDone = "GuideDone";
    static constexpr std::string_view GiftBox = "GiftBox";
    static constexpr std::string_view TodayInfo = "TodayInfo";
    static constexpr std::string_view TodayRefreshTime = "TodayRefreshTime";
    static constexpr std::string_view LastSignTime = "LastSignTime";
    static constexpr std::string_view SignedCount = "SignedCount";
    static constexpr std::string_view RemoveAdsTime = "RemoveAdsTime";
    static constexpr std::string_view SkinInfo = "SkinInfo";
    static constexpr std::string_view CurrentBgSkin = "CurrentBgSkin";
    static constexpr std::string_view CurrentPieceSkin = "CurrentPieceSkin";
    static constexpr std::string_view ThemeInfo = "ThemeInfo";
    static constexpr std::string_view CurrentBgTheme = "CurrentBgTheme";
    static constexpr std::string_view CurrentPieceTheme = "CurrentPieceTheme";
    static constexpr std::string_view Money = "Money";
    static constexpr std::string_view WatchNum = "WatchNum";
    static constexpr std::string_view Novice1 = "Novice1";
    static constexpr std::string_view Novice2 = "Novice2";
    static constexpr std::string_view Novice3 = "Novice3";
    static constexpr std::string_view Novice4 = "Novice4";
};

}  // namespace gameclient
