/*
 * Keeps two nodes opposite to each other by the state of a toggle. Mirror does the work and is run
 * by the toggle's listener, on enabling and in every LateUpdate; OnDisable takes the listener off
 * again.
 */
#include "game/screens/settings/SettingToggle.h"

#include "engine/assets/FieldTable.h"

namespace ui {

// The listener belongs to the toggle of this node while this component is enabled.
void SettingToggle::OnEnable() {
    // A toggle already set is kept; otherwise the one on this node is looked up.
    if (!_toggle) _toggle = engine::Ref<engine::Toggle>(node()->GetComponent<engine::Toggle>());
    if (engine::Toggle* t = _toggle.Get())
        listener_ = t->onValueChanged.AddListener([this](bool) { Mirror(); });
    Mirror();
}

void SettingToggle::OnDisable() {
    if (engine::Toggle* t = _toggle.Get(); t && listener_)
        t->onValueChanged.RemoveListener(listener_);
    listener_ = 0;
}

void SettingToggle::LateUpdate() {
    Mirror();
}

void SettingToggle::Mirror() {
    const engine::Toggle* t = _toggle.Get();
    if (!t) return;
    const bool on = t->IsOn();
    // SetActive is called only on a difference, because Mirror runs every frame.
    if (engine::Node* n = onNode.Get(); n && n->ActiveSelf() != on) n->SetActive(on);
    if (engine::Node* n = offNode.Get(); n && n->ActiveSelf() == on) n->SetActive(!on);
}

void SettingToggle::DescribeFields(engine::FieldTable<SettingToggle>& f) {
    f.Ref("onNode", &SettingToggle::onNode);
    f.Ref("offNode", &SettingToggle::offNode);
}

}  // namespace ui
