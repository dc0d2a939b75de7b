/*
 * Shifts each child to the right and tweens it back, keeping the handles so that OnDisable can
 * finish slides still under way.
 */
#include "framework/ui/effects/TabTween.h"

#include "engine/core/Node.h"
#include "engine/tween/Tween.h"

namespace kitbase::ui {

void TabTween::Start() {
    for (int i = 0; i < node()->ChildCount(); ++i) {
        engine::Node* child = node()->GetChild(i);
        // Read before the shift, because it is the tween's end point. Child 3 starts after 0.3 s
        // and arrives at 0.5 s.
        const engine::Vec2 place = child->WorldPosition();
        child->SetWorldPosition({place.x + kSlideFrom, place.y});
        slides_.push_back(engine::Tween::Move(child, place, kSlideTime)
                              .Delay(kStagger * static_cast<float>(i))
                              .Unscaled()
                              .Link(child));
    }
}

void TabTween::OnDisable() {
    for (engine::TweenHandle& slide : slides_) slide.Kill(true);
    slides_.clear();
}

}  // namespace kitbase::ui
