#pragma once
// AgeTip: the age-rating badge: its background and its tip shown or hidden together.

#include "engine/assets/FieldTableFwd.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"

namespace ui {

class AgeTip : public engine::Behaviour {
  public:
    // The fields and methods its templates may set and bind.
    static void DescribeFields(engine::FieldTable<AgeTip>& f);

    engine::Ref<engine::Node> BG;
    engine::Ref<engine::Node> Tip;

    void ChangeBGAndTipActivity(bool shown) {
        if (engine::Node* n = BG.Get()) n->SetActive(shown);
        if (engine::Node* n = Tip.Get()) n->SetActive(shown);
    }
};

}  // namespace ui
