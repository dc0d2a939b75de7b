#pragma once
// Finger: the tutorial's pointing hand. Its node's pivot is the fingertip, so its world
// position is the point it shows. A new position stops its tweens, moves it there in 0.25 s,
// then pulses its scale to 0.8 and back every 0.25 s until it is moved again.

#include "engine/assets/FieldTableFwd.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/tween/TweenHandle.h"

namespace ui {

class Finger : public engine::Behaviour {
  public:
    static constexpr float kMoveTime = 0.25f;
    static constexpr float kPulseTime = 0.25f;
    static constexpr float kPulseScale = 0.8f;

    void SetFingerWorldPos(engine::Vec2 world);
    // A point in the space of the finger's parent.
    void SetFingerPos(engine::Vec2 local);

    // Still moving to its last position.
    bool IsMoving() const { return move_.IsPlaying(); }

  private:
    engine::TweenHandle move_;
};

}  // namespace ui
