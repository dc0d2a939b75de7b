#pragma once
// SpinService: the lucky-spin service of the registry. The spin rules are not built yet; it
// loads and saves nothing.

#include "game/services/IService.h"

namespace game {

class SpinService : public IService {
  public:
    void Load() override {}
    void Save() override {}
};

}  // namespace game
