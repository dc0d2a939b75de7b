/*
 * Steps angles and interpolates values once per frame. The caller owns the timer: it starts it at
 * 0 and passes the same variable, with unchanged end points, on every frame.
 */
#include "framework/util/MathUtility.h"

#include <cmath>

#include "engine/core/Time.h"

namespace kitbase::ZMKUtility {
namespace {

// The timer itself is not clamped and keeps growing past time; only the returned ratio stops at 1.
float Progress(float& timer, float time) {
    timer += engine::Time::DeltaTime();
    return time > 0.0f ? engine::Clamp01(timer / time) : 1.0f;
}

}  // namespace

float MathUtility::DeltaAngle(float from, float to) {
    // fmod keeps the sign of its input, so the remainder lies within 360 either side of 0 and one
    // correction is enough: 350 to 10 gives -340, then 20.
    float delta = std::fmod(to - from, 360.0f);
    if (delta > 180.0f) delta -= 360.0f;
    if (delta <= -180.0f) delta += 360.0f;
    return delta;
}

float MathUtility::MoveTowardsAngle(float from, float to, float step) {
    const float delta = DeltaAngle(from, to);
    // The result is not wrapped: from 350 to 10 with a step of 30 it is 370.
    if (std::fabs(delta) <= step) return from + delta;
    return from + (delta > 0 ? step : -step);
}

engine::Vec3 MathUtility::MoveTowardsAngle(engine::Vec3 from, engine::Vec3 to, float step) {
    return {MoveTowardsAngle(from.x, to.x, step), MoveTowardsAngle(from.y, to.y, step),
            MoveTowardsAngle(from.z, to.z, step)};
}

float MathUtility::UniformLerp(float from, float to, float& timer, float time) {
    return engine::Lerp(from, to, Progress(timer, time));
}

engine::Vec2 MathUtility::UniformLerp(engine::Vec2 from, engine::Vec2 to, float& timer,
                                      float time) {
    return engine::Lerp(from, to, Progress(timer, time));
}

engine::Vec3 MathUtility::UniformLerp(engine::Vec3 from, engine::Vec3 to, float& timer,
                                      float time) {
    return engine::Lerp(from, to, Progress(timer, time));
}

float MathUtility::UniformLerpRotation(float from, float to, float& timer, float time) {
    return from + DeltaAngle(from, to) * Progress(timer, time);
}

}  // namespace kitbase::ZMKUtility
