#pragma once
// SDL2_mixer playback: effects on channels (grown on demand up to kMaxChannels), music on the
// mixer's single music stream. Owns the SDL audio subsystem and the open mixer while it lives.
// Main thread only; no mixer callbacks run into our code.

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace engine {

class MixerBackend final : public AudioBackend {
  public:
    static constexpr int kChannels = 16;
    static constexpr int kMaxChannels = 64;

    // Opens SDL audio and the mixer, forcing the named SDL audio driver when given (e.g.
    // "dummy"); null with the reason in *error when either fails.
    static std::unique_ptr<MixerBackend> Open(const char* driver, std::string* error);
    ~MixerBackend() override;
    MixerBackend(const MixerBackend&) = delete;
    MixerBackend& operator=(const MixerBackend&) = delete;

    std::string_view Name() const override { return driver_; }  // the SDL audio driver

    VoiceId Play(AudioClip& clip, bool loop, float volume) override;
    void Stop(VoiceId voice) override;
    void Pause(VoiceId voice) override;
    void Resume(VoiceId voice) override;
    void SetVolume(VoiceId voice, float volume) override;
    bool IsAlive(VoiceId voice) const override;
    bool IsPaused(VoiceId voice) const override;
    void StopAll() override;

    int MixVolumeOf(VoiceId voice) const;  // the mixer's 0..128 volume; -1 when not alive

  private:
    explicit MixerBackend(std::string driver);
    int FreeChannel();

    std::string driver_;
    std::vector<VoiceId> channelVoice_;  // the voice each channel last started
    VoiceId musicVoice_ = 0;
    uint64_t serial_ = 0;
};

}  // namespace engine
