#pragma once
// UITweener: a component that plays a prepared animation of its node, which a view replays
// each time it is shown (TweenOnUIShow).

namespace kitbase::ui {

class UITweener {
  public:
    virtual ~UITweener() = default;
    virtual void ResetToBeginning() = 0;
    virtual void PlayForward() = 0;
};

}  // namespace kitbase::ui
