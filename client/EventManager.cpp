#include "client/EventManager.h"

namespace gameclient {

// Defined together, in declaration order, so their ids follow that order.
const ClientEvent EventManager::SkinChange;
const ClientEvent EventManager::SceneChange;
const ClientEvent EventManager::AddCell;
const ClientEvent EventManager::AddPigMoney;
const ClientEvent EventManager::ResetPigMoney;
const ClientEvent EventManager::Revive;
const ClientEvent EventManager::CanSpin;
const ClientEvent EventManager::SquareClick;
const ClientEvent EventManager::RefreshSkinOrTheme;
const ClientEvent EventManager::MainBoardShow;

}  // namespace gameclient
