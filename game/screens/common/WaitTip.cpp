/*
 * Shows the busy indicator in two chained steps: the node becomes active but transparent, then a
 * delay hands over to a short fade. Hiding kills both steps and turns the node off.
 */
#include "game/screens/common/WaitTip.h"

#include "engine/assets/FieldTable.h"
#include "engine/core/Node.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"

namespace ui {

void WaitTip::Show() {
    if (WaitTip* tip = Ins()) tip->ShowNow();
}

void WaitTip::Hide() {
    if (WaitTip* tip = Ins()) tip->HideNow();
}

void WaitTip::Awake() {
    Singleton::Awake();
    HideNow();
}

void WaitTip::ShowNow() {
    // A repeated Show restarts the whole wait, and no earlier fade can raise the alpha meanwhile.
    delay_.Kill();
    fade_.Kill();
    node()->SetActive(true);
    if (CanvasGroup) CanvasGroup->alpha = 0.0f;
    delay_ = engine::Tween::Delay(kDelay).Unscaled().Owner(this).OnComplete([this] {
        if (!CanvasGroup) return;
        fade_ = engine::Tween::Fade(CanvasGroup->node(), 1.0f, kFade).Unscaled().Owner(this);
    });
}

void WaitTip::HideNow() {
    delay_.Kill();
    fade_.Kill();
    node()->SetActive(false);
}

void WaitTip::OnDisable() {
    // Runs however the node gets disabled, so it comes back transparent.
    if (CanvasGroup) CanvasGroup->alpha = 0.0f;
}

void WaitTip::OnDestroy() {
    delay_.Kill();
    fade_.Kill();
    Singleton::OnDestroy();
}

void WaitTip::DescribeFields(engine::FieldTable<WaitTip>& f) {
    f.Ref("CanvasGroup", &WaitTip::CanvasGroup);
}

}  // namespace ui
