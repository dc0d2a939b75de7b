/*
 * Drives a tab from its toggle's value. The toggle's listener, or SetActive when there is no
 * toggle, ends in OnToggle, which compares the value with isActived and runs Activate or
 * Deactivate only on a real change. Activating walks the neighbouring nodes and deactivates their
 * active tabs directly, so listeners hear those tabs go off before this one reports on.
 */
#include "game/screens/common/TabBtn.h"

#include "engine/assets/FieldTable.h"
#include "engine/core/Node.h"
#include "engine/ui/Toggle.h"

namespace ui {
namespace {

void Show(const engine::Ref<engine::Node>& node, bool on) {
    if (node) node->SetActive(on);
}

}  // namespace

void TabBtn::Awake() {
    // A toggle set by the template wins; otherwise one on the same node is used, and a tab with
    // neither works through SetActive alone.
    if (!_toggle) _toggle = engine::Ref<engine::Toggle>(node()->GetComponent<engine::Toggle>());
    if (!_toggle) return;
    // The listener is this tab's until it is destroyed (removed in OnDestroy).
    listener_ = _toggle->onValueChanged.AddListener([this](bool on) { OnToggle(on); });
}

void TabBtn::OnDestroy() {
    if (_toggle && listener_ >= 0) _toggle->onValueChanged.RemoveListener(listener_);
}

void TabBtn::SetActive(bool active) {
    if (_toggle) {
        _toggle->SetIsOn(active);
        return;
    }
    OnToggle(active);
}

void TabBtn::OnToggle(bool on) {
    // A repeated value does nothing, so onActiveChange is not sent twice for one state.
    if (on && !isActived)
        Activate();
    else if (!on && isActived)
        Deactivate();
}

void TabBtn::Activate() {
    isActived = true;
    Show(activeNode, true);
    Show(disactiveNode, false);
    // Neighbours are looked up beside the toggle's node, which may differ from the tab's own node.
    engine::Node* mine = _toggle ? _toggle->node() : node();
    if (engine::Node* parent = mine->Parent()) {
        for (int i = 0; i < parent->ChildCount(); ++i) {
            engine::Node* sibling = parent->GetChild(i);
            if (sibling == mine) continue;
            for (TabBtn* other : sibling->GetComponents<TabBtn>())
                if (other != this && other->isActived) other->Deactivate();
        }
    }
    // Shown only after the others have hidden theirs, so a contents node shared by two tabs ends
    // up visible.
    Show(contents, true);
    onActiveChange.Invoke(true, customArg);
}

void TabBtn::Deactivate() {
    isActived = false;
    Show(activeNode, false);
    Show(disactiveNode, true);
    Show(contents, false);
    onActiveChange.Invoke(false, customArg);
}

void TabBtn::DescribeFields(engine::FieldTable<TabBtn>& f) {
    f.Ref("_toggle", &TabBtn::_toggle);
    f.Ref("activeNode", &TabBtn::activeNode);
    f.Ref("disactiveNode", &TabBtn::disactiveNode);
    f.Ref("contents", &TabBtn::contents);
    f.Event("onActiveChange", &TabBtn::onActiveChange);
    f.String("customArg", &TabBtn::customArg);
}

}  // namespace ui
