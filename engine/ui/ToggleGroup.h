#pragma once
// ToggleGroup: keeps at most one of its toggles on (exactly one unless allowSwitchOff). Toggles
// join while enabled, in the order they were enabled. On Start it mends the authored state:
// none on (without allowSwitchOff) turns the first on, several on keep only the first.

#include <vector>

#include "engine/assets/FieldTableFwd.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {

class Toggle;

class ToggleGroup : public Behaviour {
  public:
    // The fields and methods its templates may set and bind.
    static void DescribeFields(engine::FieldTable<ToggleGroup>& f);
    bool allowSwitchOff = false;

    // Turns every other toggle off; their onValueChanged(false) runs when notify.
    void NotifyToggleOn(Toggle* toggle, bool notify = true);
    void RegisterToggle(Toggle* toggle);
    void UnregisterToggle(Toggle* toggle);
    bool Contains(const Toggle* toggle) const;

    bool AnyTogglesOn() const;
    std::vector<Toggle*> ActiveToggles() const;  // the toggles that are on, in group order
    Toggle* FirstActiveToggle() const;
    int ToggleCount() const;
    void SetAllTogglesOff(bool notify = true);
    void EnsureValidState();

  protected:
    void Start() override;

  private:
    std::vector<Ref<Toggle>> Live() const;
    std::vector<Ref<Toggle>> toggles_;
};

}  // namespace engine
