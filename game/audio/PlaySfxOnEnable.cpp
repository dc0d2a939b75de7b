/*
 * Looks up the effect player at each enabling, so a scene without one simply stays silent and
 * nothing is logged.
 */
#include "game/audio/PlaySfxOnEnable.h"

#include "engine/assets/FieldTable.h"
#include "game/audio/AudioManager.h"

namespace game {

void PlaySfxOnEnable::OnEnable() {
    if (clip.empty()) return;
    if (AudioPlayer* sfx = AudioManager::Sfx()) sfx->Play(clip);
}

void PlaySfxOnEnable::DescribeFields(engine::FieldTable<PlaySfxOnEnable>& f) {
    f.String("clip", &PlaySfxOnEnable::clip);
}

}  // namespace game
