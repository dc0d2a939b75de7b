#pragma once
// EvaluateStar: one star of the rate-us row: its lit and unlit pictures; a click rates up to it.

#include "engine/assets/FieldTableFwd.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"

namespace ui {

class EvaluateStar : public engine::Behaviour {
  public:
    // The fields and methods its templates may set and bind.
    static void DescribeFields(engine::FieldTable<EvaluateStar>& f);

    engine::Ref<engine::Node> Active;
    engine::Ref<engine::Node> Unactive;

    void SetLit(bool lit);
    void OnClick();  // tells its row
};

}  // namespace ui
