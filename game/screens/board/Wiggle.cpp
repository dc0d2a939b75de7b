/*
 * Rocks a node with an endless tween that starts and stops with the component's enabled state.
 */
#include "game/screens/board/Wiggle.h"

#include "engine/assets/FieldTable.h"
#include "engine/core/Node.h"
#include "engine/tween/Tween.h"

namespace game {

void Wiggle::OnEnable() {
    // Starting at one extreme centres the swing on upright: with 8 it runs from -8 to 8 and back.
    node()->localRotation = -angle;
    swing_ = engine::Tween::Rotate(node(), angle, period).Loops(-1, engine::LoopType::Yoyo);
}

void Wiggle::OnDisable() {
    swing_.Kill(false);
    if (node()) node()->localRotation = 0.0f;
}

void Wiggle::DescribeFields(engine::FieldTable<Wiggle>& f) {
    f.Float("angle", &Wiggle::angle);
    f.Float("period", &Wiggle::period);
}

}  // namespace game
