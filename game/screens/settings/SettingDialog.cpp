/*
 * Shows the settings and ties two toggles to the audio players. On each show OnUIShow fetches the
 * players, and Bind sets each toggle from its player and adds a listener that writes changes back
 * and saves them. The feedback node follows the configuration through config_ while the dialog is
 * enabled. The other buttons open further dialogs or close this one.
 */
#include "game/screens/settings/SettingDialog.h"

#include "client/ClientConfig.h"
#include "engine/assets/FieldTable.h"
#include "engine/storage/Prefs.h"
#include "game/audio/AudioManager.h"
#include "game/screens/account/TNPassUI.h"
#include "game/screens/settings/EvaluateDialog.h"
#include "game/screens/settings/GameHelpDialog.h"
#include "game/screens/skins/ThemeDialog.h"

namespace ui {

void SettingDialog::Show() {
    // The sound plays only when a group was really opened.
    if (Open(kPath)) game::AudioManager::PlayEffect("Audio/dialog");
}

bool SettingDialog::HasTheme() const {
    return true;  // the picker is always there; the question stays for templates that ask it
}

void SettingDialog::OnUIShow(const kitbase::ui::UIArgs& args) {
    // The base resets closing_ here; without this call a dialog shown again after closing would
    // ignore Close.
    InfoDialog::OnUIShow(args);
    if (game::AudioManager* audio = game::AudioManager::Ins()) {
        musicPlayer = audio->musicPlayer;
        VideoPlayer = audio->sfxPlayer;
    }
    Bind(MusicToggle.Get(), musicPlayer, musicListener_);
    Bind(VideoToggle.Get(), VideoPlayer, videoListener_);
    ShowFeedback();
}

void SettingDialog::Bind(engine::Toggle* toggle, engine::Ref<game::AudioPlayer> player,
                         int& listener) {
    if (!toggle) return;
    // Takes off the listener of an earlier show, or one flip would write to the player once per
    // show so far. Zero means none was added yet.
    if (listener) toggle->onValueChanged.RemoveListener(listener);
    const game::AudioPlayer* p = player.Get();
    // Set without notification, so merely showing the dialog neither changes the player nor saves.
    // A volume of 0.5 shows on; 0.05, or no player at all, shows off.
    toggle->SetIsOnWithoutNotify(p && p->Vol() >= kOnVolume);
    // Captures the player reference and not the dialog, and resolves it at each change, so a
    // player that has gone is simply skipped.
    listener = toggle->onValueChanged.AddListener([player](bool on) {
        game::AudioPlayer* target = player.Get();
        if (!target) return;
        target->SetEnableState(on);
        // A switch the player set is kept even if the game is killed right after.
        engine::Prefs::Save();
    });
}

// The listener lives while the dialog is enabled.
void SettingDialog::OnEnable() {
    config_.Start([this] { ShowFeedback(); });
    ShowFeedback();
}

void SettingDialog::OnDisable() {
    config_.Stop();
}

void SettingDialog::ShowFeedback() {
    engine::Node* feedback = Feedback.Get();
    if (!feedback) return;
    const gameclient::ClientConfig* config = ConfigWatch::Config();
    feedback->SetActive(config && config->SupportFeedback);
}

void SettingDialog::OnFeedbackClick() {
    TNPassUI::ShowAbout();
}

void SettingDialog::OnThemeClick() {
    game::ThemeDialog::Show();
}

void SettingDialog::OnEvaluateClick() {
    EvaluateDialog::Show();
}

void SettingDialog::OnHelpClick() {
    GameHelpDialog::Show();
}

void SettingDialog::OnCloseClick() {
    Close();
}

void SettingDialog::OnUIClose() {
    InfoDialog::OnUIClose();
    game::AudioManager::PlayEffect("Audio/dialog");
}

void SettingDialog::DescribeFields(engine::FieldTable<SettingDialog>& f) {
    f.Ref("MusicToggle", &SettingDialog::MusicToggle);
    f.Ref("VideoToggle", &SettingDialog::VideoToggle);
    f.Ref("Feedback", &SettingDialog::Feedback);
    f.Method("OnFeedbackClick", &SettingDialog::OnFeedbackClick);
    f.Method("OnThemeClick", &SettingDialog::OnThemeClick);
    f.Method("OnEvaluateClick", &SettingDialog::OnEvaluateClick);
    f.Method("OnHelpClick", &SettingDialog::OnHelpClick);
    f.Method("OnIntroduceClick", &SettingDialog::OnIntroduceClick);
    f.Method("OnCloseClick", &SettingDialog::OnCloseClick);
}

}  // namespace ui
