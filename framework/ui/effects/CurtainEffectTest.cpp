/*
 * Polls mouse button 0 each frame and, on the frame it goes down, asks the referenced curtain to
 * play; without a curtain the click is ignored.
 */
#include "framework/ui/effects/CurtainEffectTest.h"

#include "engine/assets/FieldTable.h"
#include "engine/input/Input.h"

namespace kitbase::ui {

void CurtainEffectTest::DescribeFields(engine::FieldTable<CurtainEffectTest>& f) {
    f.Ref("_CurtainEffect", &CurtainEffectTest::_CurtainEffect);
}

void CurtainEffectTest::Update() {
    if (!engine::Input::GetMouseButtonDown(0)) return;
    if (CurtainEffect* curtain = _CurtainEffect.Get()) curtain->DoCurtainEffect();
}

}  // namespace kitbase::ui
