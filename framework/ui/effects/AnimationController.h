#pragma once
// AnimationController: what a component that plays authored animation states tells its
// watchers: the current state of a layer (its normalized time counts whole loops, so 2.3 is
// the third loop at 30 %) and the clips that state is playing.

#include <string>
#include <vector>

namespace kitbase::ui {

struct AnimatorStateInfo {
    std::string name;
    float normalizedTime = 0.0f;
    float length = 0.0f;  // seconds per loop
};

struct AnimationClipInfo {
    std::string name;
    float length = 0.0f;
};

class AnimationController {
  public:
    virtual ~AnimationController() = default;
    virtual AnimatorStateInfo CurrentState(int layer) const = 0;
    virtual std::vector<AnimationClipInfo> CurrentClips(int layer) const = 0;
};

}  // namespace kitbase::ui
