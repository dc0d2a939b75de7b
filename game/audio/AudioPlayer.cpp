/*
 * The source's volume serves as both the live setting and the mute state, and its loop flag
 * separates music from effects. Play either starts a sound or, when muted, keeps the music for
 * later; SetVol saves the volume and starts what was kept.
 */
#include "game/audio/AudioPlayer.h"

#include <cmath>

#include "engine/audio/AudioSystem.h"
#include "engine/storage/Prefs.h"

namespace game {

namespace {
constexpr float kVolumeTolerance = 1e-4f;  // volumes pass through float preferences
}

AudioPlayer::AudioPlayer(std::string key, float defaultVolume, bool loop)
    : saveKey(std::move(key)), defaultVol(defaultVolume) {
    source_.SetLoop(loop);
}

void AudioPlayer::Awake() {
    source_.SetVolume(engine::Prefs::GetFloat(saveKey, defaultVol));
}

std::shared_ptr<engine::AudioClip> AudioPlayer::LoadClip(std::string_view path,
                                                         engine::AudioClipKind kind) {
    if (path.empty()) return nullptr;
    return engine::AudioSystem::LoadClip(path, kind);
}

void AudioPlayer::StartLoop(std::shared_ptr<engine::AudioClip> clip) {
    source_.Stop();
    source_.SetClip(std::move(clip));
    source_.Play();
}

void AudioPlayer::Play(std::string_view path) {
    const bool loop = source_.Loop();
    auto clip = LoadClip(path, loop ? engine::AudioClipKind::Music : engine::AudioClipKind::Effect);
    if (!clip) return;
    if (source_.Volume() <= 0.0f) {
        // Only the latest music request is kept; an effect asked for while muted is dropped for
        // good.
        if (loop) mutedMusic_ = std::move(clip);
        return;
    }
    if (loop) {
        // Forgets any older request, so a later unmute cannot replace this track with it.
        mutedMusic_.reset();
        StartLoop(std::move(clip));
    } else {
        source_.PlayOneShot(clip);
    }
}

void AudioPlayer::SetVol(float value) {
    const bool wasMuted = source_.Volume() <= 0.0f;
    source_.SetVolume(value);
    engine::Prefs::SetFloat(saveKey, value);
    // wasMuted has to be taken before SetVolume. Moving the clip out empties mutedMusic_, so the
    // next unmute does not restart the track.
    if (wasMuted && source_.Volume() > 0.0f && mutedMusic_) StartLoop(std::move(mutedMusic_));
}

bool AudioPlayer::EnableState() const {
    // Any other volume counts as not enabled: 0.5 against a default of 1 gives false, though it is
    // audible.
    return std::fabs(source_.Volume() - defaultVol) < kVolumeTolerance;
}

void AudioPlayer::SetEnableState(bool enable) {
    SetVol(enable ? defaultVol : 0.0f);
}

}  // namespace game
