#pragma once
// AdService: the ads service of the registry. Its ads layer is not built yet: Load has nothing
// to read, and nothing here plays an ad ("not available").

#include "game/services/IService.h"

namespace game {

class AdService : public IOnlyLoadService {
  public:
    void Load() override {}
    static bool IsAvailable() { return false; }
};

}  // namespace game
