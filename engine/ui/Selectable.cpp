/*
 * Turns pointer events into two flags, hovered and pressed, and works the state out from them on
 * demand, so no stored state can go stale. The event handlers, SetInteractable, OnEnable and
 * LateUpdate all end in ApplyTransition, which maps the state to a tint.
 */
#include "engine/ui/Selectable.h"

#include "engine/assets/FieldTable.h"
#include "engine/core/Node.h"

namespace engine {

bool Selectable::IsInteractable() const {
    return interactable && IsActiveAndEnabled() && GroupsAllowInteraction(node());
}

void Selectable::SetInteractable(bool value) {
    interactable = value;
    ApplyTransition();
}

Selectable::State Selectable::CurrentState() const {
    if (!IsInteractable()) return State::Disabled;
    // Both flags are needed: a press dragged off the widget shows Normal, and Pressed again if the
    // pointer comes back before the release.
    if (pressed_ && hovered_) return State::Pressed;
    if (hovered_) return State::Highlighted;
    return State::Normal;
}

void Selectable::OnPointerDown(PointerEventData&) {
    pressed_ = true;
    ApplyTransition();
}

void Selectable::OnPointerUp(PointerEventData&) {
    pressed_ = false;
    ApplyTransition();
}

void Selectable::OnPointerEnter(PointerEventData&) {
    hovered_ = true;
    ApplyTransition();
}

void Selectable::OnPointerExit(PointerEventData&) {
    hovered_ = false;
    ApplyTransition();
}

void Selectable::Awake() {
    if (!targetGraphic) targetGraphic = node()->GetComponent<ITintTarget>();
}

void Selectable::OnEnable() {
    ApplyTransition();
}

void Selectable::OnDisable() {
    // Without this a widget disabled under the pointer could come back highlighted or pressed. The
    // tint is written directly, not through CurrentState, so the graphic is left in normalColor
    // even when interactable is false.
    hovered_ = false;
    pressed_ = false;
    if (transition == SelectableTransition::ColorTint) {
        if (ITintTarget* t = targetGraphic.Get()) t->SetTint(normalColor);
    }
}

void Selectable::LateUpdate() {
    // Also picks up changes that raise no event here, such as an interaction group above or a
    // newly assigned colour.
    ApplyTransition();
}

void Selectable::ApplyTransition() {
    if (transition != SelectableTransition::ColorTint) return;
    ITintTarget* target = targetGraphic.Get();
    if (!target) return;
    Color tint = normalColor;
    switch (CurrentState()) {
        case State::Normal:
            break;
        case State::Highlighted:
            tint = highlightedColor;
            break;
        case State::Pressed:
            tint = pressedColor;
            break;
        case State::Disabled:
            tint = disabledColor;
            break;
    }
    // Compared with the target's own tint, so a tint written by other code is replaced at the next
    // LateUpdate.
    if (!(target->GetTint() == tint)) target->SetTint(tint);
}

void Selectable::DescribeFields(FieldTable<Selectable>& f) {
    f.Bool("interactable", &Selectable::interactable);
    f.Field("transition", &Selectable::transition);
    f.Ref("targetGraphic", &Selectable::targetGraphic);
    f.Color("normalColor", &Selectable::normalColor);
    f.Color("highlightedColor", &Selectable::highlightedColor);
    f.Color("pressedColor", &Selectable::pressedColor);
    f.Color("disabledColor", &Selectable::disabledColor);
}

}  // namespace engine
