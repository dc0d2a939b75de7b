#include "game/screens/board/Props.h"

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

}  // namespace game
