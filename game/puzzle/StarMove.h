#pragma once
// StarMove: a reward star flying along a random curve to the piggy-bank icon. The flight runs
// on unscaled time and ends exactly at the target; without a callback the star removes itself.

#include <functional>

#include "engine/assets/FieldTableFwd.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/tween/AnimationCurve.h"

namespace game {

class StarMove : public engine::Behaviour {
  public:
    // The fields and methods its templates may set and bind.
    static void DescribeFields(engine::FieldTable<StarMove>& f);
    engine::AnimationCurve curve;  // progress of the flight (linear when empty)

    // Cubic flight; t null means the star's own node. rad1 and rad2 are not used.
    void StarMoveBesse2(engine::Node* t, engine::Vec2 start, engine::Vec2 end, float time,
                        std::function<void()> callback, float rad1, float rad2, float r);
    // Quadratic flight through a point half the distance off the midpoint.
    void StarMoveBessel(engine::Node* t, engine::Vec2 start, engine::Vec2 end, float time,
                        std::function<void()> callback);

  private:
    engine::Routine Fly(engine::Ref<engine::Node> t, engine::Vec2 p0, engine::Vec2 p1,
                        engine::Vec2 p2, engine::Vec2 p3, bool cubic, float time,
                        std::function<void()> callback);
};

}  // namespace game
