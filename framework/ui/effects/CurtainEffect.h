#pragma once
// CurtainEffect: reveals its rectangle like a curtain. DoCurtainEffect puts it at the origin
// y and height (or x and width) and eases it over tweenTime seconds to the targets: each frame
// it moves from where it is by the elapsed fraction, so the approach slows, and it lands on the
// targets exactly. A zero target position or origin size means "not configured": nothing
// happens. A new call restarts the routine; a tweenTime of 0 or less lands at once.

#include "engine/assets/FieldTableFwd.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace kitbase::ui {

enum class EffectType { Horizontal = 0, Vertical = 1 };

class CurtainEffect : public engine::Behaviour {
  public:
    float tweenTime = 1.0f;
    EffectType _EffectType = EffectType::Vertical;
    float origin_pos_x = 0.0f, origin_width = 0.0f, tar_pos_x = 0.0f, tar_width = 0.0f;
    float origin_pos_y = 0.0f, origin_height = 0.0f, tar_pos_y = 0.0f, tar_height = 0.0f;

    static void DescribeFields(engine::FieldTable<CurtainEffect>& f);

    void DoCurtainEffect();

  protected:
    void Awake() override { _rect = engine::Ref<engine::Node>(node()); }
    void OnDisable() override;

  private:
    engine::Routine Vertical();
    engine::Routine Horizontal();

    engine::Ref<engine::Node> _rect;
    engine::RoutineHandle vertical_;
    engine::RoutineHandle horizontal_;
};

}  // namespace kitbase::ui
