#pragma once
// Toggle: an on/off Selectable; a click flips it. In a ToggleGroup, turning one on turns the
// others off first, so listeners hear "off" of the old toggle before "on" of the new one; the
// last toggle on in a group without allowSwitchOff stays on (and raises nothing).
// onValueChanged runs only when the value really changes.

#include "engine/assets/FieldTableFwd.h"
#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler {
  public:
    // The fields and methods its templates may set and bind.
    static void DescribeFields(engine::FieldTable<Toggle>& f);
    // --- Authoring fields (at run time use IsOn / SetIsOn / SetGroup) ---
    bool isOn = false;
    Ref<ToggleGroup> group;
    Ref<Node> graphic;  // the check mark: active exactly when on
    UIEvent<bool> onValueChanged;

    bool IsOn() const { return isOn; }
    void SetIsOn(bool on) { Set(on, true); }
    void SetIsOnWithoutNotify(bool on) { Set(on, false); }
    void SetGroup(ToggleGroup* newGroup);  // leaves the old group; null leaves any

    void OnPointerClick(PointerEventData& data) override;

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    void Set(bool on, bool notify);
    void UpdateGraphic();
    Ref<ToggleGroup> registered_;  // the group this toggle is registered with while enabled
};

}  // namespace engine
