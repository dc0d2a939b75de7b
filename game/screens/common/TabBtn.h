#pragma once
// TabBtn: a tab on a toggle. Turning on shows its active look and contents and turns the other
// tabs among the toggle's siblings off; onActiveChange reports (active, customArg).

#include <string>

#include "engine/assets/FieldTableFwd.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/UIEvent.h"

namespace engine {
class Toggle;
}

namespace ui {

class TabBtn : public engine::Behaviour {
  public:
    // The fields and methods its templates may set and bind.
    static void DescribeFields(engine::FieldTable<TabBtn>& f);
    engine::Ref<engine::Toggle> _toggle;
    engine::Ref<engine::Node> activeNode;
    engine::Ref<engine::Node> disactiveNode;
    engine::Ref<engine::Node> contents;
    engine::UIEvent<bool, std::string> onActiveChange;
    std::string customArg;
    bool isActived = false;

    void SetActive(bool active);  // through the toggle when there is one

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    void OnToggle(bool on);
    void Activate();
    void Deactivate();
    int listener_ = -1;
};

}  // namespace ui
