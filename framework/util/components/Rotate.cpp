/*
 * Adds to the local rotation, so the turn comes on top of the parents' own rotation.
 */
#include "framework/util/components/Rotate.h"

#include "engine/core/Node.h"
#include "engine/core/Time.h"

namespace kitbase {

void Rotate::Update() {
    const float dt = timeScale ? engine::Time::DeltaTime() : engine::Time::UnscaledDeltaTime();
    node()->localRotation += eulerAngle.z * dt;
}

}  // namespace kitbase
