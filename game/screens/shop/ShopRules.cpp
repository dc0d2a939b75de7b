/*
 * Keeps no state: the answers come from the arguments alone, and only Buy changes anything,
 * through the profile it is given. TreasureDue joins the other two treasure methods, which clamp
 * the level in the same way.
 */
#include "game/screens/shop/ShopRules.h"

#include <algorithm>

#include "game/services/CommonService.h"

namespace game {

bool ShopRules::Buy(CommonService& profile, int price, ItemType type, int amount) {
    if (price < 0 || amount <= 0) return false;
    bool paid = false;
    // The answer must arrive before ConsumeItem returns, since paid is a local read on the next
    // line.
    profile.ConsumeItem(ItemType::Coin, price, [&paid](bool ok) { paid = ok; });
    if (paid) profile.ChangeItemAmount(type, amount);
    return paid;
}

int ShopRules::UnlockLevel(ItemType type) {
    switch (type) {
        case ItemType::Revoke:
            return 2;
        case ItemType::Tips:
            return 3;
        case ItemType::Refresh:
            return 4;
        default:
            return 0;
    }
}

int ShopRules::TreasureLevel(int level, int totalLevel) {
    return std::max(1, std::min(level, totalLevel));
}

int ShopRules::TreasureProgress(int level, int totalLevel) {
    const int l = TreasureLevel(level, totalLevel);
    // Counts the levels behind the player: level 10 gives 9, level 11 gives 0 and is turned into
    // 10, level 12 gives 1. Level 1 stays at 0.
    int p = (l - 1) % kBoxSize;
    if (p <= 0 && l > 1) p = kBoxSize;
    return p;
}

bool ShopRules::TreasureDue(int level, int totalLevel, int claimedLevel) {
    return TreasureProgress(level, totalLevel) == kBoxSize &&
           TreasureLevel(level, totalLevel) > claimedLevel;
}

}  // namespace game
