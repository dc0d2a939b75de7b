#pragma once
// SettingDialog: the settings of the home screen: music and sound switches (kept across starts),
// the about page of the account panel (shown while feedback is supported), the theme, rate-us and
// help dialogs. Its template shows the theme button through ShowByFunc (HasTheme).

#include "engine/assets/FieldTableFwd.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/ui/Toggle.h"
#include "game/audio/AudioPlayer.h"
#include "game/screens/settings/ConfigWatch.h"
#include "game/screens/settings/InfoDialog.h"

namespace ui {

class SettingDialog : public InfoDialog {
  public:
    // The fields and methods its templates may set and bind.
    static void DescribeFields(engine::FieldTable<SettingDialog>& f);
    static constexpr const char* kPath = "UI/SettingDialog";
    static constexpr float kOnVolume = 0.1f;  // a switch shows "on" from this volume up

    engine::Ref<engine::Toggle> MusicToggle;
    engine::Ref<engine::Toggle> VideoToggle;  // the sound effects
    engine::Ref<engine::Node> Feedback;       // opens the account panel's about page
    engine::Ref<game::AudioPlayer> musicPlayer;
    engine::Ref<game::AudioPlayer> VideoPlayer;

    static void Show();

    // Questions its templates may ask (ShowByFunc).
    bool HasTheme() const;

    // --- buttons ---
    void OnFeedbackClick();
    void OnThemeClick();
    void OnEvaluateClick();
    void OnHelpClick();
    void OnIntroduceClick() {}
    void OnCloseClick();

    void OnUIShow(const kitbase::ui::UIArgs& args) override;
    void OnUIClose() override;

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    void ShowFeedback();
    void Bind(engine::Toggle* toggle, engine::Ref<game::AudioPlayer> player, int& listener);

    ConfigWatch config_;
    int musicListener_ = 0;
    int videoListener_ = 0;
};

}  // namespace ui
