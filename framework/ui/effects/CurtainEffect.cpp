/*
 * Moves and resizes a node's rect along one axis over a set time. DoCurtainEffect checks the
 * settings of the chosen axis, stops the routine held in that axis's handle and starts a new one.
 * The routine writes the rect through rect_edit once per frame and finishes by writing the targets
 * themselves. The node reference is taken in Awake, and without it a call does nothing.
 */
#include "framework/ui/effects/CurtainEffect.h"

#include "engine/assets/FieldTable.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "framework/ui/effects/RectEdit.h"

namespace kitbase::ui {

void CurtainEffect::DescribeFields(engine::FieldTable<CurtainEffect>& f) {
    f.Float("tweenTime", &CurtainEffect::tweenTime);
    f.Enum("_EffectType", &CurtainEffect::_EffectType,
           {{"Horizontal", EffectType::Horizontal}, {"Vertical", EffectType::Vertical}});
    f.Float("origin_pos_x", &CurtainEffect::origin_pos_x);
    f.Float("origin_width", &CurtainEffect::origin_width);
    f.Float("tar_pos_x", &CurtainEffect::tar_pos_x);
    f.Float("tar_width", &CurtainEffect::tar_width);
    f.Float("origin_pos_y", &CurtainEffect::origin_pos_y);
    f.Float("origin_height", &CurtainEffect::origin_height);
    f.Float("tar_pos_y", &CurtainEffect::tar_pos_y);
    f.Float("tar_height", &CurtainEffect::tar_height);
    f.Method("DoCurtainEffect", &CurtainEffect::DoCurtainEffect);
}

void CurtainEffect::DoCurtainEffect() {
    if (!_rect) return;
    if (_EffectType == EffectType::Vertical) {
        if (tar_pos_y == 0.0f || origin_height == 0.0f) return;
        // Without this stop, the earlier routine would go on writing the same y and height each
        // frame beside the new one.
        StopRoutine(vertical_);
        vertical_ = StartRoutine(Vertical());
    } else {
        if (tar_pos_x == 0.0f || origin_width == 0.0f) return;
        StopRoutine(horizontal_);
        horizontal_ = StartRoutine(Horizontal());
    }
}

// A stopped routine does not reach its final writes, so the rect stays where the last step left
// it.
void CurtainEffect::OnDisable() {
    StopRoutine(vertical_);
    StopRoutine(horizontal_);
}

engine::Routine CurtainEffect::Vertical() {
    engine::Node* r = _rect.Get();
    rect_edit::SetLocalY(*r, origin_pos_y);
    rect_edit::SetHeight(*r, origin_height);
    // A tweenTime of 0 or less skips the loop: the targets at once, no division by it.
    for (float timer = 0.0f; timer < tweenTime;) {
        timer += engine::Time::DeltaTime();
        const float k = timer / tweenTime;
        rect_edit::SetLocalY(*r, engine::Lerp(r->anchoredPosition.y, tar_pos_y, k));
        // The blend starts from the current height, not from origin_height. From 100 to 200 with k
        // at 0.25, 0.5, 0.75 and 1, the height goes 125, 162.5, 190.6, 200.
        rect_edit::SetHeight(*r, engine::Lerp(r->Size().y, tar_height, k));
        co_await engine::NextFrame();
        // The node can be destroyed during the wait, so the pointer is fetched again after each
        // one.
        r = _rect.Get();
        if (!r) co_return;
    }
    // The last k can be past 1, and a skipped loop has written no target, so both end values are
    // set here.
    rect_edit::SetLocalY(*r, tar_pos_y);
    rect_edit::SetHeight(*r, tar_height);
}

engine::Routine CurtainEffect::Horizontal() {
    engine::Node* r = _rect.Get();
    rect_edit::SetLocalX(*r, origin_pos_x);
    rect_edit::SetWidth(*r, origin_width);
    for (float timer = 0.0f; timer < tweenTime;) {
        timer += engine::Time::DeltaTime();
        const float k = timer / tweenTime;
        rect_edit::SetLocalX(*r, engine::Lerp(r->anchoredPosition.x, tar_pos_x, k));
        rect_edit::SetWidth(*r, engine::Lerp(r->Size().x, tar_width, k));
        co_await engine::NextFrame();
        r = _rect.Get();
        if (!r) co_return;
    }
    rect_edit::SetLocalX(*r, tar_pos_x);
    rect_edit::SetWidth(*r, tar_width);
}

}  // namespace kitbase::ui
