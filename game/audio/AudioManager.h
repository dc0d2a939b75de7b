#pragma once
// AudioManager: the scene's music and sound-effect players, reached through Ins().

#include <string_view>

#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "framework/util/Singleton.h"
#include "game/audio/AudioPlayer.h"

namespace game {

class AudioManager : public kitbase::Singleton<AudioManager> {
  public:
    static constexpr const char* kMusic = "Audio/bgm";  // the game's music, looped

    engine::Ref<AudioPlayer> musicPlayer;
    engine::Ref<AudioPlayer> sfxPlayer;

    // The scene's manager under parent: "Music" loops under "MusicVol", "Sfx" plays effects
    // under "SfxVol".
    static AudioManager* Create(engine::Node* parent = nullptr);

    void PauseMusic();  // around full-screen ads
    void UnPauseMusic();
    void PlayMusic(int index) { (void)index; }  // no music table exists

    // The effect player of the scene's manager, or null.
    static AudioPlayer* Sfx();
    // Plays an effect ("Audio/...") on it; without one, logs once and plays nothing.
    static void PlayEffect(std::string_view path);
};

}  // namespace game
