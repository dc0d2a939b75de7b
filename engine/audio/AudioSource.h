#pragma once
// A sound emitter the game's components own: a clip, a loop flag and a volume. Play on a
// looping source stops what it plays and starts the clip again; on a non-looping source it
// plays the clip once over whatever already plays. A volume change reaches the sounds that
// play. Plays nothing (quietly) before AudioSystem::Init. Destroying the source stops it.
// Volume 0 still "plays" (silently); callers that treat 0 as muted check it themselves.

#include <memory>
#include <utility>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"

namespace engine {

class AudioSource {
  public:
    AudioSource() = default;
    ~AudioSource();
    AudioSource(const AudioSource&) = delete;
    AudioSource& operator=(const AudioSource&) = delete;

    const std::shared_ptr<AudioClip>& Clip() const { return clip_; }
    void SetClip(std::shared_ptr<AudioClip> clip) { clip_ = std::move(clip); }
    bool Loop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }
    float Volume() const { return volume_; }
    void SetVolume(float volume);  // clamped to 0..1; applied to every sound still playing

    void Play();
    void PlayOneShot(const std::shared_ptr<AudioClip>& clip);  // once, over others, loop or not
    void Stop();
    void Pause();
    void UnPause();
    bool IsPlaying() const;  // some sound of this source plays and is not paused
    bool IsPaused() const;   // some sound of this source is paused

  private:
    struct Voice {
        uint64_t generation = 0;
        VoiceId id = 0;
        std::shared_ptr<AudioClip> clip;  // kept so a one-shot outlives its caller's clip
    };

    AudioBackend* LiveBackend(const Voice& voice) const;
    void Start(const std::shared_ptr<AudioClip>& clip, bool loop);
    void Prune();

    std::shared_ptr<AudioClip> clip_;
    bool loop_ = false;
    float volume_ = 1.0f;
    std::vector<Voice> voices_;
};

}  // namespace engine
