#pragma once
// Angle steps and frame-timed interpolation.

#include "engine/core/Math.h"

namespace kitbase::ZMKUtility {

class MathUtility {
  public:
    // Moves an angle in degrees towards the target by at most step, the short way round.
    static float MoveTowardsAngle(float from, float to, float step);
    static engine::Vec3 MoveTowardsAngle(engine::Vec3 from, engine::Vec3 to, float step);

    // Adds the frame's (scaled) time to timer and interpolates at timer / time, clamped to
    // 0..1 (a time of 0 or less is the end at once).
    static float UniformLerp(float from, float to, float& timer, float time);
    static engine::Vec2 UniformLerp(engine::Vec2 from, engine::Vec2 to, float& timer, float time);
    static engine::Vec3 UniformLerp(engine::Vec3 from, engine::Vec3 to, float& timer, float time);
    // The same for a rotation in degrees, the short way round.
    static float UniformLerpRotation(float from, float to, float& timer, float time);

    // to - from in degrees, wrapped to (-180, 180].
    static float DeltaAngle(float from, float to);
};

}  // namespace kitbase::ZMKUtility
