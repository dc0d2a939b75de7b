#pragma once
// ClickToShake: Click() shakes a rectangle in place (0.5 s, strength 20, vibrato 10,
// randomness 90, fading out) and puts it back at anchored (0, 0). A click during a shake first
// finishes the running one. The shake ends with the component.

#include "engine/assets/FieldTableFwd.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/tween/TweenHandle.h"

namespace kitbase::ui {

class ClickToShake : public engine::Behaviour {
  public:
    engine::Ref<engine::Node> tran;

    static void DescribeFields(engine::FieldTable<ClickToShake>& f);

    void Click();
    bool IsShaking() const { return shake_.IsPlaying(); }

  protected:
    void OnDisable() override;

  private:
    engine::TweenHandle shake_;
};

}  // namespace kitbase::ui
