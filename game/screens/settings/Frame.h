#pragma once
// Frame: a panel that opens with its curtain effect every time it is shown.

#include "engine/assets/FieldTableFwd.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "framework/ui/effects/CurtainEffect.h"

namespace ui {

class Frame : public engine::Behaviour {
  public:
    // The fields and methods its templates may set and bind.
    static void DescribeFields(engine::FieldTable<Frame>& f);

    engine::Ref<kitbase::ui::CurtainEffect> _curtainEffect;  // its node's, when not set

  protected:
    void OnEnable() override;
};

}  // namespace ui
