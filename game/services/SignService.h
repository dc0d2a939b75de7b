#pragma once
// SignService: the sign-in service of the registry. The sign-in rules are not built yet; it
// loads nothing.

#include "game/services/IService.h"

namespace game {

class SignService : public IOnlyLoadService {
  public:
    void Load() override {}
};

}  // namespace game
