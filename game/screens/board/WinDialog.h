#pragma once
// WinDialog: the level is won. It records the stars, offers the next level or the same again,
// and ends the level (the clock stops, the board is no longer in game).

#include "engine/assets/FieldTableFwd.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "framework/ui/stack/IUIStackBehaviour.h"
#include "game/screens/board/LevelDialog.h"

namespace game {

class WinDialog : public LevelDialog, public kitbase::ui::IUIShowArgs {
  public:
    // The fields and methods its templates may set and bind.
    static void DescribeFields(engine::FieldTable<WinDialog>& f);
    static constexpr const char* kPath = "UI/WinDialog";

    engine::Ref<engine::Node> nextButton;          // hidden on the last level
    engine::Ref<engine::Node> spinButton;          // hidden until the spin exists
    engine::Ref<engine::Node> themeButton;         // opens the theme picker
    std::vector<engine::Ref<engine::Node>> stars;  // lit star pictures, first to third
    int star = 0;

    static void Show(int star);

    void OnUIShowArgs(const kitbase::ui::UIArgs& args) override;

    void OnHomeClick();
    void OnAgainClick();
    void OnNextClick();
    void OnSpinClick();
    void OnThemeClick();
};

}  // namespace game
