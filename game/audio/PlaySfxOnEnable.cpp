#include "game/audio/PlaySfxOnEnable.h"

#include "game/audio/AudioManager.h"

namespace game {

void PlaySfxOnEnable::OnEnable() {
    if (clip.empty()) return;
    if (AudioPlayer* sfx = AudioManager::Sfx()) sfx->Play(clip);
}

}  // namespace game
