#pragma once
// GameHelpDialog: the rules in one page, opened from the settings.

#include "engine/assets/FieldTableFwd.h"
#include "game/screens/settings/InfoDialog.h"

namespace ui {

class GameHelpDialog : public InfoDialog {
  public:
    // The fields and methods its templates may set and bind.
    static void DescribeFields(engine::FieldTable<GameHelpDialog>& f);
    static constexpr const char* kPath = "UI/GameHelpDialog";

    static void Show();
    void OnCloseClick();
    void OnUIClose() override;
};

}  // namespace ui
