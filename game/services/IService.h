#pragma once
// The service contract of the registry (Services): a load-only service reads its state once
// when it is made; a full service also writes it back when the registry saves.

namespace game {

class IOnlyLoadService {
  public:
    virtual ~IOnlyLoadService() = default;
    virtual void Load() = 0;
    // The state of a fresh install, taken when Load failed (the registry then never saves it).
    virtual void LoadDefaults() {}
};

class IService : public IOnlyLoadService {
  public:
    virtual void Save() = 0;
};

}  // namespace game
