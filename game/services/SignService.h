#pragma once
// SignService: the sign-in service's place in the registry. It holds no state: it loads nothing.

#include "game/services/IService.h"

namespace game {

class SignService : public IOnlyLoadService {
  public:
    void Load() override {}
};

}  // namespace game
