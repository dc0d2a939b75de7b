/*
 * Holds a group's toggles in registration order and switches them through their own methods, so
 * each toggle raises its own event. Loops that switch toggles run over a copy of the list, because
 * listeners may register, unregister or destroy toggles meanwhile. Queries skip references that
 * have become empty.
 */
#include "engine/ui/ToggleGroup.h"

#include <algorithm>

#include "engine/assets/FieldTable.h"
#include "engine/ui/Toggle.h"

namespace engine {

std::vector<Ref<Toggle>> ToggleGroup::Live() const {
    std::vector<Ref<Toggle>> out;
    for (const auto& t : toggles_)
        if (t) out.push_back(t);
    return out;
}

void ToggleGroup::NotifyToggleOn(Toggle* toggle, bool notify) {
    for (auto& ref : Live()) {
        Toggle* t = ref.Get();
        // Contains is asked again at each step, since a listener run for an earlier toggle may
        // have taken this one out of the group.
        if (!t || t == toggle || !Contains(t)) continue;
        if (notify) {
            t->SetIsOn(false);
        } else {
            t->SetIsOnWithoutNotify(false);
        }
    }
}

void ToggleGroup::RegisterToggle(Toggle* toggle) {
    if (toggle && !Contains(toggle)) toggles_.emplace_back(toggle);
}

void ToggleGroup::UnregisterToggle(Toggle* toggle) {
    // Empty references are swept out along with the given toggle.
    std::erase_if(toggles_, [toggle](const Ref<Toggle>& t) { return !t || t.Get() == toggle; });
}

bool ToggleGroup::Contains(const Toggle* toggle) const {
    return std::any_of(toggles_.begin(), toggles_.end(),
                       [toggle](const Ref<Toggle>& t) { return t && t.Get() == toggle; });
}

bool ToggleGroup::AnyTogglesOn() const {
    return FirstActiveToggle() != nullptr;
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> out;
    for (const auto& t : toggles_)
        if (t && t->IsOn()) out.push_back(t.Get());
    return out;
}

Toggle* ToggleGroup::FirstActiveToggle() const {
    for (const auto& t : toggles_)
        if (t && t->IsOn()) return t.Get();
    return nullptr;
}

int ToggleGroup::ToggleCount() const {
    return static_cast<int>(Live().size());
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
    const bool old = allowSwitchOff;
    // Without this the last toggle left on would refuse to go off, as toggles do in a group that
    // disallows it.
    allowSwitchOff = true;
    for (auto& ref : Live()) {
        if (Toggle* t = ref.Get()) {
            if (notify) {
                t->SetIsOn(false);
            } else {
                t->SetIsOnWithoutNotify(false);
            }
        }
    }
    allowSwitchOff = old;
}

void ToggleGroup::EnsureValidState() {
    auto live = Live();
    if (!allowSwitchOff && !AnyTogglesOn() && !live.empty()) {
        live.front()->SetIsOn(true);
        return;
    }
    Toggle* first = FirstActiveToggle();
    std::vector<Ref<Toggle>> extra;
    // With A off and B and C on, B is first and only C goes into extra; Refs are kept because a
    // listener may destroy a later toggle.
    for (Toggle* t : ActiveToggles())
        if (t != first) extra.emplace_back(t);
    for (auto& t : extra)
        if (t) t->SetIsOn(false);
}

void ToggleGroup::Start() {
    EnsureValidState();
}

void ToggleGroup::DescribeFields(engine::FieldTable<ToggleGroup>& f) {
    f.Bool("allowSwitchOff", &ToggleGroup::allowSwitchOff);
}

}  // namespace engine
