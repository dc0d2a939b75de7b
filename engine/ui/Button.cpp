#include "engine/ui/Button.h"

#include "engine/assets/FieldTable.h"

namespace engine {

void Button::OnPointerClick(PointerEventData&) {
    if (!IsInteractable()) return;
    onClick.Invoke();  // may destroy this button: nothing follows
}

void Button::DescribeFields(engine::FieldTable<Button>& f) {
    f.Inherit(&Selectable::DescribeFields);
    f.Event("onClick", &Button::onClick);
}

}  // namespace engine
