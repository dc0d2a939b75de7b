#pragma once
// CurtainEffectTest: plays its curtain each time the primary mouse button goes down, for trying
// a curtain out in a scene.

#include "engine/assets/FieldTableFwd.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "framework/ui/effects/CurtainEffect.h"

namespace kitbase::ui {

class CurtainEffectTest : public engine::Behaviour {
  public:
    engine::Ref<CurtainEffect> _CurtainEffect;

    static void DescribeFields(engine::FieldTable<CurtainEffectTest>& f);

  protected:
    void Update() override;
};

}  // namespace kitbase::ui
