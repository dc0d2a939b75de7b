#pragma once
// AudioPlayer: a sound player with its own persisted volume (the plain preference float under
// saveKey). A volume of 0 is muted: Play then plays nothing, but a looping player remembers the
// music asked for and starts it as soon as the volume goes above 0 again.

#include <memory>
#include <string>
#include <string_view>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"

namespace game {

class AudioPlayer : public engine::Behaviour {
  public:
    // The key and default are read when the player wakes, so they are given here.
    explicit AudioPlayer(std::string saveKey = "Vol", float defaultVol = 1.0f, bool loop = false);

    std::string saveKey;
    float defaultVol;

    engine::AudioSource& Source() { return source_; }
    const engine::AudioSource& Source() const { return source_; }

    // By asset path ("Audio/click"); a missing clip plays nothing and reports nothing.
    void Play(std::string_view path);

    float Vol() const { return source_.Volume(); }
    void SetVol(float value);          // persisted
    bool EnableState() const;          // the volume is the default one
    void SetEnableState(bool enable);  // default volume or 0

  protected:
    void Awake() override;

  private:
    // The one place that loads sounds; it moves to the resource manager once that exists.
    static std::shared_ptr<engine::AudioClip> LoadClip(std::string_view path,
                                                       engine::AudioClipKind kind);
    void StartLoop(std::shared_ptr<engine::AudioClip> clip);

    engine::AudioSource source_;
    std::shared_ptr<engine::AudioClip> mutedMusic_;  // asked for while the volume was 0
};

}  // namespace game
