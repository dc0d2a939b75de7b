#pragma once
// MenuBackBtn: closes the view it sits in (back one step on the menu stack, destroying it), on
// a click and on the back key. Only the button of the top group takes the key, so one press
// closes one group, and the home screen is never closed.

#include "engine/assets/FieldTableFwd.h"
#include "engine/core/Behaviour.h"
#include "engine/ui/EventHandlers.h"

namespace ui {

class MenuBackBtn : public engine::Behaviour,
                    public engine::IPointerClickHandler,
                    public engine::IBackHandler {
  public:
    // The fields and methods its templates may set and bind.
    static void DescribeFields(engine::FieldTable<MenuBackBtn>& f);
    bool respondToEscapeKey = true;

    void OnPointerClick(engine::PointerEventData& data) override;
    bool OnBack() override;

  private:
    bool InTopGroup() const;
    bool StepBack();
};

}  // namespace ui
