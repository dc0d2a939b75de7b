#pragma once
// SettingToggle: shows onNode while its node's toggle is on and offNode while it is off.

#include "engine/assets/FieldTableFwd.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/ui/Toggle.h"

namespace ui {

class SettingToggle : public engine::Behaviour {
  public:
    // The fields and methods its templates may set and bind.
    static void DescribeFields(engine::FieldTable<SettingToggle>& f);

    engine::Ref<engine::Node> onNode;
    engine::Ref<engine::Node> offNode;
    engine::Ref<engine::Toggle> _toggle;

  protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;  // follows values set without notification too

  private:
    void Mirror();
    int listener_ = 0;
};

}  // namespace ui
