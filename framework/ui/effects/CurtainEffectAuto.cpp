/*
 * Eases a node's y and height by a fixed share of the remaining distance per frame, so the speed
 * follows the frame rate and not the elapsed time. DoCurtainEffect starts either a routine that
 * finishes on the targets or one that runs until it is stopped. The routines share the node's
 * rect, and each step continues from whatever position and size it finds there. Update keeps a
 * separate counter that the routines do not read.
 */
#include "framework/ui/effects/CurtainEffectAuto.h"

#include <cmath>
#include <string>

#include "engine/assets/FieldTable.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "framework/ui/effects/RectEdit.h"

namespace kitbase::ui {

void CurtainEffectAuto::DescribeFields(engine::FieldTable<CurtainEffectAuto>& f) {
    f.Float("origin_pos_y", &CurtainEffectAuto::origin_pos_y);
    f.Float("origin_height", &CurtainEffectAuto::origin_height);
    f.Float("tar_pos_y", &CurtainEffectAuto::tar_pos_y);
    f.Float("tar_height", &CurtainEffectAuto::tar_height);
    f.Enum("_CurtainEffectType", &CurtainEffectAuto::_CurtainEffectType,
           {{"Normal", CurtainEffectType::Normal}, {"Reapeat", CurtainEffectType::Reapeat}});
    f.Method("DoCurtainEffect", &CurtainEffectAuto::DoCurtainEffect);
}

void CurtainEffectAuto::DoCurtainEffect() {
    if (!_rect) return;
    switch (_CurtainEffectType) {
        case CurtainEffectType::Normal:
            StartRoutine(Normal());
            break;
        case CurtainEffectType::Reapeat:
            StartRoutine(Reapeat());
            break;
    }
}

void CurtainEffectAuto::Update() {
    // The clock stops at 10 (it steps past the narrow window around 10 and would never stop).
    if (lerp_ >= 10.0f - kSettle) return;
    const float dt = engine::Time::DeltaTime();
    if (dt <= 0.0f) return;
    timer += dt;
    // The limit of 9.99 is reached once timer is about 1.998, so the clock runs for roughly two
    // seconds.
    lerp_ = 5.0f * timer;
    engine::Log::Verbose(std::to_string(lerp_));
}

void CurtainEffectAuto::OnDisable() {
    // DoCurtainEffect keeps no handles, so the routines can only be ended all together.
    StopAllRoutines();
}

engine::Routine CurtainEffectAuto::Normal() {
    engine::Node* r = _rect.Get();
    rect_edit::SetLocalY(*r, origin_pos_y);
    rect_edit::SetHeight(*r, origin_height);
    while (true) {
        const float y = r->anchoredPosition.y;
        // Only y decides the landing, and whatever height is still missing is snapped with it.
        // Each step leaves 0.9 of the gap, so a gap of 100 takes 66 steps to come within 0.1. An
        // origin y already that close lands on the first check.
        if (std::fabs(y - tar_pos_y) <= kLand) {
            rect_edit::SetLocalY(*r, tar_pos_y);
            rect_edit::SetHeight(*r, tar_height);
            co_return;
        }
        rect_edit::SetLocalY(*r, engine::Lerp(y, tar_pos_y, kStep));
        rect_edit::SetHeight(*r, engine::Lerp(r->Size().y, tar_height, kStep));
        co_await engine::NextFrame();
        r = _rect.Get();
        if (!r) co_return;
    }
}

engine::Routine CurtainEffectAuto::Reapeat() {
    engine::Node* r = _rect.Get();
    rect_edit::SetLocalY(*r, tar_pos_y);
    rect_edit::SetHeight(*r, tar_height);
    while (true) {
        const float y = r->anchoredPosition.y;
        // A y within 0.01 of the target matches neither branch, so the rect is left untouched on
        // that pass.
        if (y < tar_pos_y - kSettle) {
            rect_edit::SetLocalY(*r, engine::Lerp(y, tar_pos_y, kStep));
            rect_edit::SetHeight(*r, engine::Lerp(r->Size().y, tar_height, kStep));
            engine::Log::Verbose("111");
        } else if (y > tar_pos_y + kSettle) {
            // This step heads for the origin, not the target: with a target of 0 and an origin of
            // 100, a y of 10 becomes 19.
            rect_edit::SetLocalY(*r, engine::Lerp(y, origin_pos_y, kStep));
            rect_edit::SetHeight(*r, engine::Lerp(r->Size().y, origin_height, kStep));
            engine::Log::Verbose("222");
        }
        co_await engine::NextFrame();  // also at rest: a pass that never waits holds the frame
        r = _rect.Get();
        if (!r) co_return;
    }
}

}  // namespace kitbase::ui
