#pragma once
// LoseDialog: the level is lost (the second full tray, or a refused revive). It offers the
// same level again or home, and ends the level.

#include "engine/assets/FieldTableFwd.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "game/screens/board/LevelDialog.h"

namespace game {

class LoseDialog : public LevelDialog {
  public:
    // The fields and methods its templates may set and bind.
    static void DescribeFields(engine::FieldTable<LoseDialog>& f);
    static constexpr const char* kPath = "UI/LoseDialog";

    engine::Ref<engine::Node> spinButton;
    engine::Ref<engine::Node> themeButton;

    static void Show();

    void OnUIShow(const kitbase::ui::UIArgs& args) override;

    void OnHomeClick();
    void OnAgainClick();
    void OnSpinClick();
    void OnThemeClick();
};

}  // namespace game
