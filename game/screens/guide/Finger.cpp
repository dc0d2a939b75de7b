/*
 * Runs the hand as two chained tweens: a move, whose completion starts an endless pulse.
 */
#include "game/screens/guide/Finger.h"

#include "engine/core/Node.h"
#include "engine/tween/Tween.h"

namespace ui {

void Finger::SetFingerWorldPos(engine::Vec2 world) {
    engine::Node* n = node();
    // Old tweens go first, since a pulse left running would keep writing the scale that is reset
    // next.
    engine::Tween::KillAll(n, false);
    n->localScale = {1.0f, 1.0f, 1.0f};
    move_ = engine::Tween::Move(n, world, kMoveTime).Owner(this).OnComplete([this] {
        engine::Node* self = node();
        self->localScale = {1.0f, 1.0f, 1.0f};
        engine::Tween::Scale(self, kPulseScale, kPulseTime)
            .Owner(this)
            .Loops(-1, engine::LoopType::Yoyo);
    });
}

void Finger::SetFingerPos(engine::Vec2 local) {
    engine::Node* parent = node()->Parent();
    SetFingerWorldPos(parent ? parent->TransformPoint(local) : local);
}

}  // namespace ui
