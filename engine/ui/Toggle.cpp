/*
 * Switches an on/off value by click and keeps it in step with a group. registered_ records the
 * group actually joined, apart from the assignable group field, so that unregistering reaches the
 * right one. Set consults the group only while the two agree, then updates the check mark and
 * notifies last.
 */
#include "engine/ui/Toggle.h"

#include "engine/assets/FieldTable.h"
#include "engine/core/Node.h"
#include "engine/ui/ToggleGroup.h"

namespace engine {

void Toggle::SetGroup(ToggleGroup* newGroup) {
    if (ToggleGroup* old = registered_.Get(); old && old != newGroup) old->UnregisterToggle(this);
    registered_.Reset();
    group = newGroup;
    if (newGroup && IsActiveAndEnabled()) {
        newGroup->RegisterToggle(this);
        registered_ = newGroup;
        // Joining while on counts as switching on, so the group gets to settle its other toggles.
        if (isOn) newGroup->NotifyToggleOn(this);
    }
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (!IsInteractable()) return;
    SetIsOn(!isOn);
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    if (ToggleGroup* g = group.Get()) {
        g->RegisterToggle(this);
        registered_ = g;
    }
    UpdateGraphic();
}

void Toggle::OnDisable() {
    if (ToggleGroup* g = registered_.Get()) g->UnregisterToggle(this);
    registered_.Reset();
    Selectable::OnDisable();
}

void Toggle::Set(bool on, bool notify) {
    if (isOn == on) {
        UpdateGraphic();  // the check mark may have been set after the value
        return;
    }
    Ref<Toggle> self(this);
    // Stored before the group is asked, since AnyTogglesOn has to see this toggle as already off.
    isOn = on;
    ToggleGroup* g = registered_.Get();
    if (g && g == group.Get()) {
        if (on) {
            g->NotifyToggleOn(this, notify);  // the others' "off" comes first
            // Listeners run by the group may have destroyed this toggle.
            if (!self) return;
        } else if (!g->allowSwitchOff && !g->AnyTogglesOn()) {
            isOn = true;  // the last one on stays on; nothing changed
            UpdateGraphic();
            return;
        }
    }
    UpdateGraphic();
    if (notify) onValueChanged.Invoke(isOn);
}

void Toggle::UpdateGraphic() {
    if (Node* check = graphic.Get()) check->SetActive(isOn);
}

void Toggle::DescribeFields(engine::FieldTable<Toggle>& f) {
    f.Inherit(&Selectable::DescribeFields);
    f.Bool("isOn", &Toggle::isOn);
    f.Ref("group", &Toggle::group);
    f.Ref("graphic", &Toggle::graphic);
    f.Event("onValueChanged", &Toggle::onValueChanged);
}

}  // namespace engine
