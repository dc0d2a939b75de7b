/*
 * Fills a shop entry's two labels once, in Start, from the itemType and buyNum set by its
 * template. Changing either field later does not reach the texts.
 */
#include "game/screens/board/Props.h"

#include "engine/assets/FieldTable.h"
#include "game/puzzle/DataController.h"

namespace game {

void Props::Start() {
    _ins = engine::Ref<Props>(this);
    buyCoin = DataController::Instance()->GetItemCost(itemType);
    if (engine::Text* price = PriceText.Get()) price->SetText(std::to_string(buyCoin));
    if (engine::Text* num = PorpNumText.Get()) {
        std::string count = "x";  // appended: GCC 12 misreports "literal" + string (-Wrestrict)
        count += std::to_string(buyNum);
        num->SetText(std::move(count));
    }
}

// buyCoin is not offered to templates, because Start overwrites it with the cost that
// DataController gives for itemType.
void Props::DescribeFields(engine::FieldTable<Props>& f) {
    f.Ref("PriceText", &Props::PriceText);
    f.Ref("PorpNumText", &Props::PorpNumText);
    f.Enum("itemType", &Props::itemType,
           {{"Tips", ItemType::Tips},
            {"Refresh", ItemType::Refresh},
            {"Revoke", ItemType::Revoke},
            {"Coin", ItemType::Coin}});
    f.Int("buyNum", &Props::buyNum);
}

// WatchNum and WatchProgress are not listed, so a template cannot set them and they begin at 0.
void TakeOutBtn::DescribeFields(engine::FieldTable<TakeOutBtn>& f) {
    f.Ref("WatchText", &TakeOutBtn::WatchText);
    f.Ref("ON", &TakeOutBtn::ON);
    f.Ref("OFF", &TakeOutBtn::OFF);
}

}  // namespace game
