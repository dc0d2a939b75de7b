#pragma once
// ShopRules: what coins buy and when the shop's entries and the treasure box show, apart from
// any view. Coins are only ever spent through the profile's check-and-spend.

#include "game/services/ItemType.h"

namespace game {

class CommonService;

class ShopRules {
  public:
    // Spends price coins and adds amount of type; false (nothing changed) when coins are short.
    static bool Buy(CommonService& profile, int price, ItemType type, int amount);
    // The level from which a prop is offered: undo 2, hint 3, shuffle 4 (others at once).
    static int UnlockLevel(ItemType type);

    static constexpr int kBoxSize = 10;  // levels per treasure box
    // Levels of the current box done, 0..kBoxSize, for the player's level within total levels.
    static int TreasureProgress(int level, int totalLevel);
    // The box full at this level and not paid yet (claimedLevel: the level of the last box paid).
    static bool TreasureDue(int level, int totalLevel, int claimedLevel);
    // The level a full box belongs to, the key its claim is stored under.
    static int TreasureLevel(int level, int totalLevel);
};

}  // namespace game
