/*
 * Runs the cover's fades on a single sequence. Both fades go through Start, which kills the
 * running one, shows the node and sets the opening alpha; they then append their steps and hide
 * the node at the end. Without a canvas group, intervals of equal length take the place of the
 * fades, so the callbacks keep their timing.
 */
#include "game/screens/common/Black.h"

#include "engine/assets/FieldTable.h"
#include "engine/core/Node.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"

namespace ui {

void Black::Start(float alpha) {
    _seq.Kill();
    node()->SetActive(true);
    if (canvasGroup) canvasGroup->alpha = alpha;
    _seq = engine::Sequence::Create();
}

void Black::FadeIn(float duration, std::function<void()> onFadeIn) {
    Start(1.0f);
    if (canvasGroup)
        _seq.Append(engine::Tween::Fade(canvasGroup->node(), 0.0f, duration));
    else
        _seq.AppendInterval(duration);
    _seq.AppendCallback([this, onFadeIn = std::move(onFadeIn)] {
        // Hide before calling out: onFadeIn may start another fade, which shows the node again and
        // must have the last word.
        node()->SetActive(false);
        if (onFadeIn) onFadeIn();
    });
    _seq.Owner(this);
}

void Black::FadeOutIn(float duration, std::function<void()> onFadeOut,
                      std::function<void()> onFadeIn) {
    Start(0.0f);
    const float half = duration / 2.0f;
    if (canvasGroup)
        _seq.Append(engine::Tween::Fade(canvasGroup->node(), 1.0f, half));
    else
        _seq.AppendInterval(half);
    _seq.AppendCallback([onFadeOut = std::move(onFadeOut)] {
        if (onFadeOut) onFadeOut();
    });
    if (canvasGroup)
        _seq.Append(engine::Tween::Fade(canvasGroup->node(), 0.0f, half));
    else
        _seq.AppendInterval(half);
    _seq.AppendCallback([this, onFadeIn = std::move(onFadeIn)] {
        node()->SetActive(false);
        if (onFadeIn) onFadeIn();
    });
    _seq.Owner(this);
}

void Black::OnDestroy() {
    _seq.Kill();
    Singleton::OnDestroy();
}

void Black::DescribeFields(engine::FieldTable<Black>& f) {
    f.Ref("canvasGroup", &Black::canvasGroup);
}

}  // namespace ui
