/*
 * Imitates a mixer with plain bookkeeping: voices_ holds what would be sounding now, records_ the
 * history of requests. Calls on a voice that is no longer alive change nothing and leave no
 * record. Each change is applied before Record copies the voice, so a record shows the state after
 * the request.
 */
#include "engine/audio/RecordingBackend.h"

#include <iterator>

#include "engine/audio/AudioClip.h"

namespace engine {

VoiceId RecordingBackend::Play(AudioClip& clip, bool loop, float volume) {
    const bool music = clip.Kind() == AudioClipKind::Music;
    if (music) {
        // One music stream, as with the mixer: new music silently replaces the old.
        std::erase_if(voices_, [](const auto& entry) { return entry.second.music; });
    }
    // Counting starts at 1, which leaves 0 free to mean "no voice".
    const VoiceId id = nextVoice_++;
    const Voice& voice = voices_[id] = Voice{clip.Path(), loop, music, false, volume};
    Record(AudioAction::Play, id, voice);
    return id;
}

void RecordingBackend::Stop(VoiceId voice) {
    const auto it = voices_.find(voice);
    if (it == voices_.end()) return;
    // Recorded before the erase, which would invalidate the entry being read.
    Record(AudioAction::Stop, voice, it->second);
    voices_.erase(it);
}

void RecordingBackend::Pause(VoiceId voice) {
    const auto it = voices_.find(voice);
    // Pausing a paused voice is not recorded, so Pause and UnPause records of a voice alternate.
    if (it == voices_.end() || it->second.paused) return;
    it->second.paused = true;
    Record(AudioAction::Pause, voice, it->second);
}

void RecordingBackend::Resume(VoiceId voice) {
    const auto it = voices_.find(voice);
    if (it == voices_.end() || !it->second.paused) return;
    it->second.paused = false;
    Record(AudioAction::UnPause, voice, it->second);
}

void RecordingBackend::SetVolume(VoiceId voice, float volume) {
    const auto it = voices_.find(voice);
    if (it == voices_.end()) return;
    it->second.volume = volume;
    Record(AudioAction::Volume, voice, it->second);
}

bool RecordingBackend::IsAlive(VoiceId voice) const {
    return voices_.contains(voice);
}

bool RecordingBackend::IsPaused(VoiceId voice) const {
    const auto it = voices_.find(voice);
    return it != voices_.end() && it->second.paused;
}

void RecordingBackend::StopAll() {
    for (const auto& [id, voice] : voices_) Record(AudioAction::Stop, id, voice);
    voices_.clear();
}

std::vector<std::string> RecordingBackend::PlayingClips() const {
    std::vector<std::string> paths;
    for (const auto& [id, voice] : voices_) {
        if (!voice.paused) paths.push_back(voice.path);
    }
    return paths;
}

float RecordingBackend::VolumeOf(VoiceId voice) const {
    const auto it = voices_.find(voice);
    return it == voices_.end() ? 0.0f : it->second.volume;
}

// Leaves no Stop record, since nobody asked for a stop; paused one-shots end too.
void RecordingBackend::FinishOneShots() {
    std::erase_if(voices_, [](const auto& entry) { return !entry.second.loop; });
}

void RecordingBackend::Record(AudioAction action, VoiceId id, const Voice& voice) {
    if (records_.size() >= kMaxRecords) {
        // Drops the oldest half at once: at 4096 records 2048 go, and the next trim is 2048
        // records away. Removing one at a time would shift the whole vector on every request.
        records_.erase(records_.begin(), records_.begin() + kMaxRecords / 2);
    }
    records_.push_back(AudioRecord{action, voice.path, voice.loop, voice.volume, id});
}

}  // namespace engine
