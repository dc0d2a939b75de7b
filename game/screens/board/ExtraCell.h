#pragma once
// ExtraCell: the add-slot button at the end of the tray. It is shown while the tray has 7
// slots and hides when the extra slot opens (the event "AddCell").

#include "engine/assets/FieldTableFwd.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"

namespace game {

class ExtraCell : public engine::Behaviour {
  public:
    // The fields and methods its templates may set and bind.
    static void DescribeFields(engine::FieldTable<ExtraCell>& f);
    engine::Ref<engine::Node> Add;

    void OnAddClick();  // the extra-slot dialog while the tray has at most 7 slots

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    int listener_ = 0;
};

}  // namespace game
