/*
 * Turns the step by the world rotation, so its direction follows the node's parents too.
 */
#include "framework/util/components/Move.h"

#include "engine/core/Node.h"
#include "engine/core/Time.h"

namespace kitbase {

void Move::Update() {
    const engine::Vec2 step = speed.XY() * engine::Time::DeltaTime();
    node()->SetWorldPosition(node()->WorldPosition() + step.Rotated(node()->WorldRotation()));
}

}  // namespace kitbase
