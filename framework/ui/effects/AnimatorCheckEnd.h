#pragma once
// AnimatorCheckEnd: calls OnAnimatorStateEnd once per loop of the current state of layer 0, in
// the first frame that reaches 90 % of a loop or, for a clip shorter than a frame or two, first
// crosses a loop boundary. The animator is the one on its node when none is set. A state with
// no clip is reported with a null clip.

#include <functional>

#include "engine/assets/FieldTableFwd.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "framework/ui/effects/AnimationController.h"

namespace kitbase::ui {

class AnimatorCheckEnd : public engine::Behaviour {
  public:
    static constexpr float kEndFraction = 0.9f;

    using StateEnd = std::function<void(const AnimatorStateInfo&, const AnimationClipInfo* clip)>;

    engine::Ref<AnimationController> animator;
    StateEnd OnAnimatorStateEnd = [](const AnimatorStateInfo&, const AnimationClipInfo*) {};

    static void DescribeFields(engine::FieldTable<AnimatorCheckEnd>& f);

    // Whether a state sampled at t after `last` has ended (the rule above).
    static bool IsAtEnd(float t, float last);
    // One frame's check, for tests: t is the sampled normalized time.
    void Check(const AnimatorStateInfo& state, const AnimationClipInfo* clip);

    bool AlreadyEnded() const { return thisAnimAlreadyEnd; }

  protected:
    void Start() override;
    void Update() override;

  private:
    float _lastNormalizedTime = 0.0f;
    bool thisAnimAlreadyEnd = false;
};

}  // namespace kitbase::ui
