/*
 * Turns play, pause and volume requests into voices on whichever backend AudioSystem runs at the
 * moment. Start is the one place that adds to voices_, and the other operations walk that list.
 * Nothing reports that a sound ended, so finished voices are noticed only when Prune or
 * LiveBackend asks the backend.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSystem.h"

namespace engine {

AudioSource::~AudioSource() {
    Stop();
}

// The generation is compared first because a new backend may count its ids afresh: voice 1 of
// generation 1 must not be taken for voice 1 of generation 2.
AudioBackend* AudioSource::LiveBackend(const Voice& voice) const {
    AudioBackend* backend = AudioSystem::Backend();
    if (backend == nullptr || voice.generation != AudioSystem::Generation()) return nullptr;
    return backend->IsAlive(voice.id) ? backend : nullptr;
}

void AudioSource::Prune() {
    std::erase_if(voices_, [this](const Voice& voice) { return LiveBackend(voice) == nullptr; });
}

void AudioSource::SetVolume(float volume) {
    // NaN needs its own test, since clamp compares with < and would pass it through; 1.5 becomes 1
    // and NaN becomes 0.
    volume_ = std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
    Prune();
    // Prune has just removed the voices for which LiveBackend is null, so the result is used
    // unchecked.
    for (const Voice& voice : voices_) LiveBackend(voice)->SetVolume(voice.id, volume_);
}

void AudioSource::Play() {
    if (!clip_) return;
    // A looping voice does not end by itself, so without this each Play would stack another
    // endless copy.
    if (loop_) Stop();
    Start(clip_, loop_);
}

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& clip) {
    if (clip) Start(clip, false);
}

void AudioSource::Start(const std::shared_ptr<AudioClip>& clip, bool loop) {
    AudioBackend* backend = AudioSystem::Backend();
    if (backend == nullptr) return;
    Prune();
    const VoiceId id = backend->Play(*clip, loop, volume_);
    // Id 0 means the backend could not start the clip, so there is nothing to track.
    if (id != 0) voices_.push_back(Voice{AudioSystem::Generation(), id, clip});
}

void AudioSource::Stop() {
    for (const Voice& voice : voices_) {
        if (AudioBackend* backend = LiveBackend(voice)) backend->Stop(voice.id);
    }
    voices_.clear();
}

void AudioSource::Pause() {
    Prune();
    for (const Voice& voice : voices_) LiveBackend(voice)->Pause(voice.id);
}

void AudioSource::UnPause() {
    Prune();
    for (const Voice& voice : voices_) LiveBackend(voice)->Resume(voice.id);
}

bool AudioSource::IsPlaying() const {
    return std::any_of(voices_.begin(), voices_.end(), [this](const Voice& voice) {
        const AudioBackend* backend = LiveBackend(voice);
        return backend != nullptr && !backend->IsPaused(voice.id);
    });
}

bool AudioSource::IsPaused() const {
    return std::any_of(voices_.begin(), voices_.end(), [this](const Voice& voice) {
        const AudioBackend* backend = LiveBackend(voice);
        return backend != nullptr && backend->IsPaused(voice.id);
    });
}

}  // namespace engine
