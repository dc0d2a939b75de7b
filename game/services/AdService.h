#pragma once
// AdService: the ads service of the registry, the client layer's AdService (interstitial
// pacing, rewarded videos, the remove-ads period) loaded and kept like the other services.

#include "client/AdService.h"
#include "game/services/IService.h"

namespace game {

class AdService : public IOnlyLoadService, public gameclient::AdService {
  public:
    void Load() override { gameclient::AdService::Load(); }
};

}  // namespace game
