#pragma once
// FocusInputListener: turns keys, controller buttons and the stick into the focus manager's
// events, once a frame. A direction fires once when it starts (an arrow's release or the axis
// passing 0.1) and re-arms when it ends, so holding the stick moves once; OK clicks at most
// every 0.1 s.

#include "engine/core/Behaviour.h"

namespace kitbase::focus {

class FocusInputListener : public engine::Behaviour {
  public:
    static constexpr float kClickGap = 0.1f;

  protected:
    void Update() override;

  private:
    float delayTime_ = 0.0f;
    bool latched_[4] = {false, false, false, false};  // right, up, left, down
};

}  // namespace kitbase::focus
