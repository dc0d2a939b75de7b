/*
 * Draws one day's entry and plays its change from open to taken. SetItem sets either state at
 * once, while SetTick animates the change; both rely on the tick's resting place, remembered the
 * first time either needs it.
 */
#include "game/screens/daily/SignItem.h"

#include "engine/assets/FieldTable.h"
#include "engine/tween/Tween.h"
#include "framework/localization/LocalizedUtil.h"
#include "game/screens/common/CommonTip.h"
#include "game/audio/AudioManager.h"

namespace ui {

using kitbase::localization::LocalizedUtil;

void SignItem::SetItem(const game::SignData& data, bool alreadyGet) {
    // A slide still running would go on moving the tick after its position is reset below.
    tickTween_.Kill(false);
    _coinCount = data.Coin;
    if (engine::Node* tick = tickObj.Get()) {
        // Read only once, because later the tick may be partway through a slide and its position
        // would not be the resting place.
        if (!tickPlaceKnown_) {
            tickPlace_ = tick->anchoredPosition;
            tickPlaceKnown_ = true;
        }
        tick->anchoredPosition = tickPlace_;
        tick->SetActive(alreadyGet);
    }
    if (dayText) dayText->text = LocalizedUtil::T("UI_SIGNITEM_SETITEM", data.Day);
    if (coinObj) coinObj->SetActive(!alreadyGet);
    if (!alreadyGet && coinText) coinText->text = "+" + std::to_string(data.Coin);
}

void SignItem::SetTick() {
    if (coinObj) coinObj->SetActive(false);
    engine::Node* tick = tickObj.Get();
    if (!tick) return;
    if (!tickPlaceKnown_) {
        tickPlace_ = tick->anchoredPosition;
        tickPlaceKnown_ = true;
    }
    tick->SetActive(true);
    // Starts kTickRise below the resting place: with a resting y of 20 the tick starts at -80 and
    // climbs back to 20.
    tick->anchoredPosition = {tickPlace_.x, tickPlace_.y - kTickRise};
    tickTween_.Kill(false);
    tickTween_ =
        engine::Tween::MoveAnchored(tick, tickPlace_, kTickTime).Ease(engine::Ease::OutCubic);
}

void SignItem::ShowReward(int coins) {
    game::AudioManager::PlayEffect("Audio/getmoney");
    CommonTip::Show(LocalizedUtil::T("UI_ADBUTTON_ONPOINTERCLICK", coins));
}

void SignItem::OnDestroy() {
    // The tween moves a node of this entry, so it must not outlive it.
    tickTween_.Kill(false);
}

void SignItem::DescribeFields(engine::FieldTable<SignItem>& f) {
    f.Ref("coinObj", &SignItem::coinObj);
    f.Ref("tickObj", &SignItem::tickObj);
    f.Ref("dayText", &SignItem::dayText);
    f.Ref("coinText", &SignItem::coinText);
}

}  // namespace ui
