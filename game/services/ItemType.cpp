/*
 * Translates item kinds to names and numbers to kinds; the names are also the profile's JSON keys,
 * so renaming one orphans stored counts.
 */
#include "game/services/ItemType.h"

namespace game {

std::string_view ItemTypeName(ItemType type) {
    switch (type) {
        case ItemType::None:
            return "None";
        case ItemType::Coin:
            return "Coin";
        case ItemType::Tips:
            return "Tips";
        case ItemType::Refresh:
            return "Refresh";
        case ItemType::Revoke:
            return "Revoke";
    }
    return "";
}

std::optional<ItemType> ItemTypeFromId(long long id) {
    for (ItemType t : kAllItemTypes) {
        // Compared as long long, so a large id is not narrowed into a match.
        if (static_cast<long long>(t) == id) return t;
    }
    return std::nullopt;
}

}  // namespace game
