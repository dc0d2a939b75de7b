#pragma once
// The silent backend (headless runs, or no audio driver at all): nothing is heard, every
// request is recorded for tests to query. Looping voices live until stopped; one-shot voices
// live until FinishOneShots, since no time passes for a sound that is never mixed.

#include <map>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace engine {

enum class AudioAction { Play, Stop, Pause, UnPause, Volume };

struct AudioRecord {
    AudioAction action = AudioAction::Play;
    std::string clipPath;
    bool loop = false;
    float volume = 0.0f;
    VoiceId voice = 0;
};

class RecordingBackend final : public AudioBackend {
  public:
    // Older records are dropped past this many, so a long headless run stays bounded.
    static constexpr size_t kMaxRecords = 4096;

    std::string_view Name() const override { return "recording"; }

    VoiceId Play(AudioClip& clip, bool loop, float volume) override;
    void Stop(VoiceId voice) override;
    void Pause(VoiceId voice) override;
    void Resume(VoiceId voice) override;
    void SetVolume(VoiceId voice, float volume) override;
    bool IsAlive(VoiceId voice) const override;
    bool IsPaused(VoiceId voice) const override;
    void StopAll() override;

    const std::vector<AudioRecord>& Records() const { return records_; }
    void ClearRecords() { records_.clear(); }
    // Clip paths of the voices alive and not paused, in the order they started.
    std::vector<std::string> PlayingClips() const;
    float VolumeOf(VoiceId voice) const;  // 0 when not alive
    void FinishOneShots();                // every non-looping voice reaches its end

  private:
    struct Voice {
        std::string path;
        bool loop = false;
        bool music = false;
        bool paused = false;
        float volume = 0.0f;
    };

    void Record(AudioAction action, VoiceId id, const Voice& voice);

    std::map<VoiceId, Voice> voices_;  // ids grow, so map order is start order
    std::vector<AudioRecord> records_;
    VoiceId nextVoice_ = 1;
};

}  // namespace engine
