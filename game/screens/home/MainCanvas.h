#pragma once
// MainCanvas: holds the main UI canvas of the scene for the tutorial's spotlight.

#include "engine/assets/FieldTableFwd.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Canvas.h"

namespace ui {

class MainCanvas : public engine::Behaviour {
  public:
    // The fields and methods its templates may set and bind.
    static void DescribeFields(engine::FieldTable<MainCanvas>& f);
    engine::Ref<engine::Canvas> _mainCanvas;

    static MainCanvas* Ins() { return ins_.Get(); }

  protected:
    void Awake() override { ins_ = engine::Ref<MainCanvas>(this); }
    void OnDestroy() override {
        if (ins_.Get() == this) ins_.Reset();
    }

  private:
    static inline engine::Ref<MainCanvas> ins_;
};

}  // namespace ui
