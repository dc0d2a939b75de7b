/*
 * Moves a node along a Bezier curve whose control points are picked at random, so that flights
 * between the same two points differ. Both public methods only choose the control points and start
 * Fly, which sets the position once a frame and then calls the callback or destroys the star.
 */
#include "game/puzzle/StarMove.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/FieldTable.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"

namespace game {

using engine::Vec2;

namespace {
Vec2 Polar(float radius, float angle) {
    return {radius * std::cos(angle), radius * std::sin(angle)};
}
}  // namespace

void StarMove::StarMoveBesse2(engine::Node* t, Vec2 start, Vec2 end, float time,
                              std::function<void()> callback, float, float, float r) {
    // The control points lie a quarter of the distance off the straight line's points, but at
    // least r: with r = 2, a distance of 4 gives 2 and a distance of 20 gives 5.
    const float radius = std::max(r, Vec2::Distance(start, end) / 4.0f);
    const float a = engine::Random::Range(0.0f, 6.28f);
    const float b = engine::Random::Range(0.0f, 6.28f);
    const Vec2 p1 = start * 0.75f + end * 0.25f + Polar(radius, a);
    const Vec2 p2 = start * 0.25f + end * 0.75f + Polar(radius, b);
    StartRoutine(Fly(engine::Ref<engine::Node>(t ? t : node()), start, p1, p2, end, true, time,
                     std::move(callback)));
}

void StarMove::StarMoveBessel(engine::Node* t, Vec2 start, Vec2 end, float time,
                              std::function<void()> callback) {
    const float half = Vec2::Distance(start, end) / 2.0f;
    const Vec2 p = (start + end) * 0.5f + Polar(half, engine::Random::Range(0.0f, 6.28f));
    StartRoutine(Fly(engine::Ref<engine::Node>(t ? t : node()), start, p, p, end, false, time,
                     std::move(callback)));
}

engine::Routine StarMove::Fly(engine::Ref<engine::Node> t, Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3,
                              bool cubic, float time, std::function<void()> callback) {
    float e = 0.0f;
    while (e <= time) {
        // If the moved node is gone the flight stops here, and the callback is not called.
        if (!t) co_return;
        // A time of zero counts as finished, which avoids dividing by zero.
        const float u = time > 0.0f ? e / time : 1.0f;
        const float s = curve.Empty() ? u : curve.Evaluate(u);
        const float k = 1.0f - s;
        Vec2 at = cubic ? p0 * (k * k * k) + p1 * (3 * s * k * k) + p2 * (3 * s * s * k) +
                              p3 * (s * s * s)
                        : p0 * (k * k) + p1 * (2 * s * k) + p3 * (s * s);
        t->SetWorldPosition(at);
        co_await engine::NextFrame();
        e += engine::Time::UnscaledDeltaTime();
    }
    // The last frame mostly steps past the end time, so the loop stops short of the target.
    if (t) t->SetWorldPosition(p3);
    if (callback) {
        callback();
    } else {
        engine::Destroy(node());
    }
}

void StarMove::DescribeFields(engine::FieldTable<StarMove>& f) {
    f.Field("curve", &StarMove::curve);
}

}  // namespace game
