#pragma once
// StarGroup: the rate-us star row. The value is the number of lit stars (1..5); star k is lit
// exactly when k < value; valueChange(old, new) follows every change.

#include <vector>

#include "engine/assets/FieldTableFwd.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/UIEvent.h"
#include "game/screens/settings/EvaluateStar.h"

namespace ui {

class StarGroup : public engine::Behaviour {
  public:
    // The fields and methods its templates may set and bind.
    static void DescribeFields(engine::FieldTable<StarGroup>& f);

    std::vector<engine::Ref<EvaluateStar>> Stars;
    int _value = 0;
    engine::UIEvent<int, int> valueChange;  // (old, new)

    int Value() const { return _value; }
    void SetValue(int value);                    // clamped to 0..the star count
    void OnStarClick(const EvaluateStar* star);  // the value becomes its index + 1
};

}  // namespace ui
