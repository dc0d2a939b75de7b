#pragma once
// UIEffectOrder: keeps an effect drawing just above the view that holds it. The canvases below
// it (and its own) sort at the nearest ancestor canvas's order + addSortingOrder + the order
// each had when it woke, in that canvas's layer; with the view stack's spacing of 20 the effect
// stays below the next view.

#include <vector>

#include "engine/assets/FieldTableFwd.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Canvas.h"

namespace kitbase::ui {

class UIEffectOrder : public engine::Behaviour {
  public:
    // The fields and methods its templates may set and bind.
    static void DescribeFields(engine::FieldTable<UIEffectOrder>& f);
    int addSortingOrder = 1;
    bool once = true;  // apply on the first late update, then disable itself

  protected:
    void Awake() override;
    void LateUpdate() override;

  private:
    struct Recorded {
        engine::Ref<engine::Canvas> canvas;
        int originSortOrder = 0;
    };
    std::vector<Recorded> renderers_;  // canvases below the effect
    engine::Ref<engine::Canvas> selfCanvas_;
    int selfCanvasOriginOrder_ = 0;
};

}  // namespace kitbase::ui
