#include "framework/ui/effects/AnimatorCheckEnd.h"

#include <cmath>

#include "engine/assets/FieldTable.h"
#include "engine/core/Node.h"

namespace kitbase::ui {

void AnimatorCheckEnd::DescribeFields(engine::FieldTable<AnimatorCheckEnd>& f) {
    f.Ref("animator", &AnimatorCheckEnd::animator);
}

bool AnimatorCheckEnd::IsAtEnd(float t, float last) {
    const float whole = std::floor(t);
    return t - whole >= kEndFraction || whole - std::floor(last) >= 1.0f;
}

void AnimatorCheckEnd::Start() {
    if (!animator) animator = engine::Ref<AnimationController>(node()->GetComponent<AnimationController>());
}

void AnimatorCheckEnd::Update() {
    const AnimationController* a = animator.Get();
    if (!a) return;
    const std::vector<AnimationClipInfo> clips = a->CurrentClips(0);
    Check(a->CurrentState(0), clips.empty() ? nullptr : &clips.front());
}

void AnimatorCheckEnd::Check(const AnimatorStateInfo& state, const AnimationClipInfo* clip) {
    const float t = state.normalizedTime;
    if (IsAtEnd(t, _lastNormalizedTime)) {
        if (!thisAnimAlreadyEnd) {
            thisAnimAlreadyEnd = true;
            _lastNormalizedTime = t;  // before the call, which may destroy this component
            if (OnAnimatorStateEnd) OnAnimatorStateEnd(state, clip);
            return;
        }
    } else {
        thisAnimAlreadyEnd = false;
    }
    _lastNormalizedTime = t;
}

}  // namespace kitbase::ui
