#pragma once
// FocusFinger: the visible pointer that follows the focused item, gliding to it unless the item
// asks for one jump (after a re-selection).

#include "engine/assets/FieldTableFwd.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "framework/focus/FocusItem.h"

namespace kitbase::focus {

class FocusFinger : public engine::Behaviour {
  public:
    static FocusFinger* Ins() { return ins_.Get(); }

    engine::Ref<engine::Node> traContent;  // the pointer's node

    static void DescribeFields(engine::FieldTable<FocusFinger>& f);

    void SetData(FocusItem* item);
    void SetPositionDir(engine::Vec2 world);
    FocusItem* Item() const { return _item.Get(); }

  protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

  private:
    static engine::Ref<FocusFinger> ins_;
    engine::Ref<FocusItem> _item;
};

}  // namespace kitbase::focus
