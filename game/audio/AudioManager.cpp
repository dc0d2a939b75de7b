/*
 * Builds the manager with one child node per player and forwards requests to them. The players are
 * held by weak references, so each use checks for null and does nothing when the player is gone.
 */
#include "game/audio/AudioManager.h"

#include "engine/core/Log.h"

namespace game {

AudioManager* AudioManager::Create(engine::Node* parent) {
    engine::Node* root = engine::Node::Create("AudioManager", parent);
    engine::Node* music = engine::Node::Create("Music", root);
    engine::Node* sfx = engine::Node::Create("Sfx", root);
    auto* manager = root->AddComponent<AudioManager>();
    // Set only after AddComponent returns, so the manager's constructor cannot use the players
    // yet.
    manager->musicPlayer =
        engine::Ref<AudioPlayer>(music->AddComponent<AudioPlayer>("MusicVol", 1.0f, /*loop=*/true));
    manager->sfxPlayer = engine::Ref<AudioPlayer>(sfx->AddComponent<AudioPlayer>("SfxVol"));
    return manager;
}

void AudioManager::PauseMusic() {
    // Acts on the source directly, so the saved volume is left alone.
    if (AudioPlayer* music = musicPlayer.Get()) music->Source().Pause();
}

void AudioManager::UnPauseMusic() {
    if (AudioPlayer* music = musicPlayer.Get()) music->Source().UnPause();
}

AudioPlayer* AudioManager::Sfx() {
    AudioManager* ins = Ins();
    return ins ? ins->sfxPlayer.Get() : nullptr;
}

void AudioManager::PlayEffect(std::string_view path) {
    if (AudioPlayer* sfx = Sfx()) {
        sfx->Play(path);
        return;
    }
    // The flag is static, so the line appears once per run, even if a manager comes and goes in
    // between.
    static bool logged = false;
    if (!logged) engine::Log::Info("[Audio] no effect player: effects are not played");
    logged = true;
}

}  // namespace game
