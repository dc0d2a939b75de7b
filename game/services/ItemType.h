#pragma once
// Kinds of items the player holds: coins and the three props.

#include <array>
#include <optional>
#include <string_view>

namespace game {

enum class ItemType {
    None = 0,
    Coin = 101,
    Tips = 102,     // hint
    Refresh = 103,  // shuffle
    Revoke = 104,   // undo
};

// Every kind in ascending value, the order the profile stores them in.
inline constexpr std::array<ItemType, 5> kAllItemTypes = {
    ItemType::None, ItemType::Coin, ItemType::Tips, ItemType::Refresh, ItemType::Revoke};

// The member name ("Tips") of a kind.
std::string_view ItemTypeName(ItemType type);
// The kind with that number, or nullopt for a number that is no kind.
std::optional<ItemType> ItemTypeFromId(long long id);

}  // namespace game
