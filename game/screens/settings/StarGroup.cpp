/*
 * Turns a value or a clicked star into lit stars: a click on index 2 sets the value to 3, which
 * lights indexes 0 to 2.
 */
#include "game/screens/settings/StarGroup.h"

#include <algorithm>

#include "engine/assets/FieldTable.h"

namespace ui {

void StarGroup::SetValue(int value) {
    value = std::clamp(value, 0, static_cast<int>(Stars.size()));
    const int old = _value;
    _value = value;
    for (size_t k = 0; k < Stars.size(); ++k) {
        if (EvaluateStar* s = Stars[k].Get()) s->SetLit(static_cast<int>(k) < value);
    }
    // Fires after the stars are updated; setting the same value again relights them without an
    // event.
    if (old != value) valueChange.Invoke(old, value);
}

void StarGroup::OnStarClick(const EvaluateStar* star) {
    for (size_t i = 0; i < Stars.size(); ++i) {
        if (Stars[i].Get() == star) {
            SetValue(static_cast<int>(i) + 1);
            return;
        }
    }
}

void StarGroup::DescribeFields(engine::FieldTable<StarGroup>& f) {
    f.List("Stars", &StarGroup::Stars);
}

}  // namespace ui
