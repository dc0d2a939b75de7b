#pragma once
// SpinService: the lucky-spin service's place in the registry. It holds no state: it loads and
// saves nothing.

#include "game/services/IService.h"

namespace game {

class SpinService : public IService {
  public:
    void Load() override {}
    void Save() override {}
};

}  // namespace game
