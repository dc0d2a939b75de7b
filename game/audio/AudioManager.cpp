#include "game/audio/AudioManager.h"

namespace game {

AudioManager* AudioManager::Create(engine::Node* parent) {
    engine::Node* root = engine::Node::Create("AudioManager", parent);
    engine::Node* music = engine::Node::Create("Music", root);
    engine::Node* sfx = engine::Node::Create("Sfx", root);
    auto* manager = root->AddComponent<AudioManager>();
    manager->musicPlayer =
        engine::Ref<AudioPlayer>(music->AddComponent<AudioPlayer>("MusicVol", 1.0f, /*loop=*/true));
    manager->sfxPlayer = engine::Ref<AudioPlayer>(sfx->AddComponent<AudioPlayer>("SfxVol"));
    return manager;
}

void AudioManager::PauseMusic() {
    if (AudioPlayer* music = musicPlayer.Get()) music->Source().Pause();
}

void AudioManager::UnPauseMusic() {
    if (AudioPlayer* music = musicPlayer.Get()) music->Source().UnPause();
}

AudioPlayer* AudioManager::Sfx() {
    AudioManager* ins = Ins();
    return ins ? ins->sfxPlayer.Get() : nullptr;
}

}  // namespace game
