#pragma once
// Components of a pooled view that want to hear when it is handed out and taken back.

namespace kitbase::ui {

class IUIPoolBehaviour {
  public:
    virtual ~IUIPoolBehaviour() = default;
    virtual void OnUISpawned() = 0;
    virtual void OnUIDespawn() = 0;
};

}  // namespace kitbase::ui
