#pragma once
// PauseDialog: the level paused (the pause button, or the app coming back during a level).
// Closing it resumes the level; after an app pause it may first show an interstitial, at
// most once every InterPauseCD seconds. Leaving through home or again resumes nothing.

#include "engine/assets/FieldTableFwd.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "framework/ui/stack/IUIStackBehaviour.h"
#include "game/screens/board/LevelDialog.h"

namespace game {

class PauseDialog : public LevelDialog, public kitbase::ui::IUIShowArgs {
  public:
    // The fields and methods its templates may set and bind.
    static void DescribeFields(engine::FieldTable<PauseDialog>& f);
    static constexpr const char* kPath = "UI/PauseDialog";
    static constexpr int kDefaultInterPauseCD = 300;

    engine::Ref<engine::Text> title;
    engine::Ref<engine::Text> getcoin;
    engine::Ref<engine::Node> coinButton;   // the video-for-coins button, hidden for now
    engine::Ref<engine::Node> themeButton;  // opens the theme picker
    engine::Ref<engine::Node> helpButton;   // hidden until the help dialog exists
    engine::Ref<engine::Node> spinButton;   // hidden until the spin exists
    bool showInter = false;

    static void Show(bool showInter);

    void OnUIShowArgs(const kitbase::ui::UIArgs& args) override;
    void OnUIClose() override;

    void OnResumeClick();
    void OnHomeClick();
    void OnAgainClick();
    void OnThemeClick();
    void OnHelpClick();
    void OnSpinClick();

  private:
    bool leaving_ = false;
};

}  // namespace game
