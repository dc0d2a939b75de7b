#pragma once
// Registers the shop and reward dialogs' components for templates.

namespace game {

void RegisterShopComponents();

}  // namespace game
