/*
 * Connects an item amount to the player's profile: granting, spending and counting all go through
 * Services::Common, and each has an answer for when no profile exists.
 */
#include "game/services/Item.h"

#include "engine/core/Log.h"
#include "game/services/CommonService.h"
#include "game/audio/AudioManager.h"
#include "game/services/Services.h"
#include "game/services/TableRow.h"

namespace game {

Item::Item(int itemId, int amount) : Type(ItemType::None), Amount(amount) {
    if (auto type = ItemTypeFromId(itemId)) {
        Type = *type;
    } else {
        engine::Log::Warning("[Item] item id " + std::to_string(itemId) + " is no item kind");
    }
}

// Id 0 is accepted and gives None, since that is a listed kind. A missing "Amount" counts as 0.
std::optional<Item> Item::FromJson(const kitbase::json::JToken& json) {
    if (!json.IsObject()) return std::nullopt;
    auto id = TableRow::WholeNumber(json["ItemId"]);
    if (!id) return std::nullopt;
    auto type = ItemTypeFromId(*id);
    if (!type) return std::nullopt;
    return Item(*type, json["Amount"].OptInt(0));
}

int Item::NowAmount() const {
    return Services::Common ? Services::Common->GetItemAmount(Type) : 0;
}

void Item::GetThis() const {
    if (Services::Common) Services::Common->ChangeItemAmount(Type, Amount);
    // The count has changed by now, callbacks included; the sound does not depend on a profile.
    if (Type == ItemType::Coin) AudioManager::PlayEffect("Audio/getmoney");
}

void Item::ConsumeThis(std::function<void(bool)> onDone) const {
    // The caller still gets its answer when there is no profile.
    if (!Services::Common) {
        if (onDone) onDone(false);
        return;
    }
    Services::Common->ConsumeItem(Type, Amount, onDone);
}

std::string Item::GetIcon(ItemType type) {
    // Built from the enum's number, so renumbering a kind also means renaming its sprite.
    return "i_item_" + std::to_string(static_cast<int>(type));
}

}  // namespace game
