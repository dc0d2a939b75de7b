/*
 * Switches one audio player on or off and keeps two icons in step with it. OnEnable picks the
 * player by isVoice; both it and OnClick end in ShowState, which reads the player itself rather
 * than a copy of its state.
 */
#include "game/screens/settings/MusicBtn.h"

#include "engine/assets/FieldTable.h"
#include "engine/storage/Prefs.h"
#include "game/audio/AudioManager.h"

namespace ui {

void MusicBtn::OnEnable() {
    if (game::AudioManager* audio = game::AudioManager::Ins())
        _player = isVoice ? audio->sfxPlayer : audio->musicPlayer;
    ShowState();
}

void MusicBtn::ShowState() {
    const game::AudioPlayer* player = _player.Get();
    // Without a player this counts as off, so the close icon shows.
    const bool on = player && player->EnableState();
    if (engine::Node* n = open.Get()) n->SetActive(on);
    if (engine::Node* n = close.Get()) n->SetActive(!on);
}

void MusicBtn::OnClick() {
    game::AudioPlayer* player = _player.Get();
    if (!player) return;
    player->SetEnableState(!player->EnableState());
    engine::Prefs::Save();
    ShowState();
}

void MusicBtn::DescribeFields(engine::FieldTable<MusicBtn>& f) {
    f.Ref("open", &MusicBtn::open);
    f.Ref("close", &MusicBtn::close);
    f.Bool("isVoice", &MusicBtn::isVoice);
    f.Method("OnClick", &MusicBtn::OnClick);
}

}  // namespace ui
