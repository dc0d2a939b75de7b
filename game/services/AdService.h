#pragma once
// AdService: the ads service of the registry, the client layer's AdService (interstitial
// pacing, rewarded videos, the remove-ads period) loaded and kept like the other services. The
// music pauses through the game's audio and tips show as the common tip.

#include <string>

#include "client/AdService.h"
#include "game/services/IService.h"

namespace game {

class AdService : public IOnlyLoadService, public gameclient::AdService {
  public:
    void Load() override { gameclient::AdService::Load(); }

  protected:
    void PauseMusic() override;
    void ResumeMusic() override;
    void ShowTip(const std::string& text) override;
};

}  // namespace game
