#pragma once
// Singleton<T>: base of scene components of which one instance is reached statically. There is
// no lazy creation: Ins() is null until a component of the kind has woken, and a second one
// replaces the first when it wakes. Destruction clears the registration only if it is still
// this component, so a replaced instance dying late never unregisters its successor.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace kitbase {

template <class T>
class Singleton : public engine::Behaviour {
  public:
    static T* Ins() { return _instance.Get(); }

  protected:
    // Subclasses that override these call the base first.
    void OnDestroy() override {
        if (_instance.Get() == static_cast<T*>(this)) _instance.Reset();
    }
    void Awake() override { _instance = engine::Ref<T>(static_cast<T*>(this)); }

  private:
    static inline engine::Ref<T> _instance;
};

}  // namespace kitbase
