/*
 * Answers the ad layer's calls for music and tips; while there is no AudioManager, the two music
 * calls do nothing.
 */
#include "game/services/AdService.h"

#include "game/audio/AudioManager.h"
#include "game/screens/common/CommonTip.h"

namespace game {

void AdService::PauseMusic() {
    if (AudioManager* audio = AudioManager::Ins()) audio->PauseMusic();
}

void AdService::ResumeMusic() {
    if (AudioManager* audio = AudioManager::Ins()) audio->UnPauseMusic();
}

void AdService::ShowTip(const std::string& text) {
    ui::CommonTip::Show(text);
}

}  // namespace game
