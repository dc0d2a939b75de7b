/*
 * Slides the target between its resting place, read from the layout in Start, and a place moved
 * away by offset. Both directions share one tween handle, and the view stack is told to go back
 * only once the slide out has completed.
 */
#include "game/screens/common/DialogTween.h"

#include "engine/assets/FieldTable.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/tween/Tween.h"
#include "framework/ui/stack/UIStack.h"

namespace ui {

void DialogTween::DescribeFields(engine::FieldTable<DialogTween>& f) {
    f.Enum(
        "tweenType", &DialogTween::tweenType,
        {{"FromRight", DialogTweenType::FromRight}, {"FromBottom", DialogTweenType::FromBottom}});
    f.Float("offset", &DialogTween::offset);
    f.Float("duration", &DialogTween::duration);
    f.Field("ease", &DialogTween::ease);
    f.Ref("target", &DialogTween::target);
    f.Float("delay", &DialogTween::delay);
    f.Method("Back", &DialogTween::Back);
}

engine::Node* DialogTween::Target() const {
    return target ? target.Get() : node();
}

// The original layout's world origin is the screen centre, where dialogs rest, so "world
// position plus offset" is the resting place moved by offset.
engine::Vec2 DialogTween::OutPosition() const {
    // With a resting place of (0, 0) and offset 1100, FromRight gives (1100, 0) and FromBottom
    // gives (0, -1100).
    if (tweenType == DialogTweenType::FromRight) return {home_.x + offset, home_.y};
    return {home_.x, home_.y - offset};
}

void DialogTween::Start() {
    engine::Node* t = Target();
    // Read this before moving the node, because both slides are measured from it. The node is
    // moved out at once, so it waits there during any delay.
    home_ = t->anchoredPosition;
    t->anchoredPosition = OutPosition();
    tween_ = engine::Tween::MoveAnchored(t, home_, duration).Ease(ease).Unscaled().Owner(this);
    if (delay > 0.0f) tween_.Delay(delay);
}

void DialogTween::Back() {
    engine::Node* t = Target();
    // Stop the slide in first, or two tweens would drive the same position; the way out then
    // starts from wherever the dialog is.
    tween_.Kill();
    tween_ = engine::Tween::MoveAnchored(t, OutPosition(), duration)
                 .Ease(ease)
                 .Unscaled()
                 .Owner(this)
                 .OnComplete([this] {
                     auto* stack = node()->GetComponentInParent<kitbase::ui::UIStack>();
                     if (!stack) {
                         engine::Log::Error("[DialogTween] no view stack above the dialog");
                         return;
                     }
                     stack->Back(true);
                 });
}

void DialogTween::OnDestroy() {
    tween_.Kill();
}

}  // namespace ui
