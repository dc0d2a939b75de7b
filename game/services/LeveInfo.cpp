/*
 * Keeps a level's best stars and derives its lock state from the profile, answering false without
 * one.
 */
#include "game/services/LeveInfo.h"

#include "game/services/CommonService.h"
#include "game/services/Services.h"

namespace game {

int LeveInfo::SetStar(int star) {
    if (StarCount >= star) return 0;
    // Going from 1 star to 3 returns 2.
    const int gain = star - StarCount;
    StarCount = star;
    return gain;
}

bool LeveInfo::IsUnlock() const {
    return Services::Common && Services::Common->Level >= Level;
}

bool LeveInfo::IsCurrent() const {
    return Services::Common && Services::Common->Level == Level;
}

}  // namespace game
