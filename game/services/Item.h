#pragma once
// Item: an amount of one item kind, as rewards and prices are written.

#include <functional>
#include <optional>
#include <string>

#include "json/JToken.h"
#include "game/services/ItemType.h"

namespace game {

class Item {
  public:
    Item(ItemType type, int amount) : Type(type), Amount(amount) {}
    Item(int itemId, int amount);  // an id that is no kind gives None (logged)
    // From {"ItemId": kind number, "Amount": n}; nullopt when ItemId is no kind.
    static std::optional<Item> FromJson(const kitbase::json::JToken& json);

    ItemType Type;
    int Amount;

    int NowAmount() const;  // what the player holds of this kind
    void GetThis() const;   // grants it (coins also play "Audio/getmoney")
    void ConsumeThis(std::function<void(bool)> onDone) const;

    // The sprite name of a kind in the atlas "Item" ("i_item_101").
    static std::string GetIcon(ItemType type);
    std::string Icon() const { return GetIcon(Type); }
    static constexpr const char* kIconAtlas = "Atlas/Item";
};

}  // namespace game
