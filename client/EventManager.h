#pragma once
// The game's events, made in this order (ids 1 to 10). Arguments: SkinChange [the wallpaper
// tried]; RefreshSkinOrTheme [bool isSkin, int id]; the others none.

#include "client/ClientEvent.h"

namespace gameclient {

class EventManager {
  public:
    static const ClientEvent SkinChange;
    static const ClientEvent SceneChange;
    static const ClientEvent AddCell;
    static const ClientEvent AddPigMoney;
    static const ClientEvent ResetPigMoney;
    static const ClientEvent Revive;
    static const ClientEvent CanSpin;
    static const ClientEvent SquareClick;
    static const ClientEvent RefreshSkinOrTheme;
    static const ClientEvent MainBoardShow;
};

}  // namespace gameclient
