#pragma once
// What AudioSystem plays through: SDL_mixer (a device or SDL's dummy driver) or the silent
// recording backend. A voice is one started sound; its id is never reused, so a stale id
// (the sound ended and its channel went to another sound) is simply no longer alive.

#include <cstdint>
#include <string_view>

namespace engine {

class AudioClip;

using VoiceId = uint64_t;  // 0: no voice

class AudioBackend {
  public:
    virtual ~AudioBackend() = default;

    virtual std::string_view Name() const = 0;

    // Starts the clip at volume 0..1, looping until stopped or once; 0 when it cannot start.
    virtual VoiceId Play(AudioClip& clip, bool loop, float volume) = 0;
    virtual void Stop(VoiceId voice) = 0;
    virtual void Pause(VoiceId voice) = 0;
    virtual void Resume(VoiceId voice) = 0;
    virtual void SetVolume(VoiceId voice, float volume) = 0;
    virtual bool IsAlive(VoiceId voice) const = 0;  // playing or paused
    virtual bool IsPaused(VoiceId voice) const = 0;
    virtual void StopAll() = 0;
};

}  // namespace engine
