#pragma once
// CurveAlpha: loops the alpha of the graphic on its node along a curve: the phase advances by
// dt x speed each frame (wrapping at 1) and the alpha is curve(phase); the colour is kept.

#include "engine/assets/FieldTableFwd.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/ui/Graphic.h"

namespace kitbase::ui {

class CurveAlpha : public engine::Behaviour {
  public:
    float speed = 0.5f;
    engine::AnimationCurve curve;
    float t = 0.0f;

    static void DescribeFields(engine::FieldTable<CurveAlpha>& f);

  protected:
    void Awake() override;
    void Update() override;

  private:
    engine::Ref<engine::Graphic> graphic_;
};

}  // namespace kitbase::ui
