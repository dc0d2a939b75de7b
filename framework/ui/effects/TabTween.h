#pragma once
// TabTween: when it starts, its children slide in from the right one after another: child i
// from kSlideFrom reference pixels right of its place, over 0.2 s after i x 0.1 s, on unscaled
// time (so also while the game is paused). The slides end, in place, with the component.

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/tween/TweenHandle.h"

namespace kitbase::ui {

class TabTween : public engine::Behaviour {
  public:
    static constexpr float kSlideFrom = 120.0f;  // 1.2 units of a camera canvas 19.2 units tall
    static constexpr float kSlideTime = 0.2f;
    static constexpr float kStagger = 0.1f;

  protected:
    void Start() override;
    void OnDisable() override;

  private:
    std::vector<engine::TweenHandle> slides_;
};

}  // namespace kitbase::ui
