/*
 * Listens to the ad service's remove-ads countdown while enabled and writes it into the label.
 * OnEnable registers TimeChange and keeps the handle, which OnDisable gives back.
 */
#include "game/screens/ads/NoAdBtn.h"

#include "engine/assets/FieldTable.h"
#include "engine/core/Node.h"
#include "game/screens/ads/NoAdDialog.h"
#include "game/services/Services.h"
#include "game/services/TimeUtil.h"

namespace ui {

void NoAdBtn::OnEnable() {
    // Hidden until TimeChange reports a positive time.
    if (timeText) timeText->node()->SetActive(false);
    if (!game::Services::Ad) return;
    // The button's while it is enabled (removed in OnDisable).
    handle_ =
        game::Services::Ad->AddRemoveAdsChange([this](int64_t seconds) { TimeChange(seconds); });
}

void NoAdBtn::OnDisable() {
    // A handle of 0 means nothing was registered, as when OnEnable found no ad service.
    if (game::Services::Ad && handle_ != 0) game::Services::Ad->RemoveRemoveAdsChange(handle_);
    handle_ = 0;
}

void NoAdBtn::OnClick() {
    if (game::Services::Ad && game::Services::Ad->RemoveAds) return;
    NoAdDialog::Show();
}

void NoAdBtn::TimeChange(int64_t secondsLeft) {
    if (!timeText) return;
    // Zero or less means no period runs: 90 shows the formatted time, 0 hides the label.
    if (secondsLeft <= 0) {
        timeText->node()->SetActive(false);
        return;
    }
    timeText->node()->SetActive(true);
    timeText->text = game::TimeUtil::FormatTime(secondsLeft);
}

void NoAdBtn::DescribeFields(engine::FieldTable<NoAdBtn>& f) {
    f.Ref("timeText", &NoAdBtn::timeText);
    f.Method("OnClick", &NoAdBtn::OnClick);
}

}  // namespace ui
