#pragma once
// HelpDialog: the two pages of how to play. While it shows, game time stands still; closing gives
// back the time scale it found and records the guide as seen. A click turns to page 2, a click
// there closes it.

#include "engine/assets/FieldTableFwd.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "game/screens/settings/InfoDialog.h"

namespace ui {

class HelpDialog : public InfoDialog {
  public:
    // The fields and methods its templates may set and bind.
    static void DescribeFields(engine::FieldTable<HelpDialog>& f);
    static constexpr const char* kPath = "UI/HelpDialog";

    engine::Ref<engine::Node> page1Obj;
    engine::Ref<engine::Node> page2Obj;

    static void Show();

    void OnClick();  // page 1 -> page 2 -> closed

    void OnUIShow(const kitbase::ui::UIArgs& args) override;
    void OnUIClose() override;

  protected:
    void OnDestroy() override;

  private:
    void GiveTimeBack();

    float foundScale_ = 1.0f;
    bool holdsTime_ = false;
};

}  // namespace ui
