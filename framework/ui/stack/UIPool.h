#pragma once
// UIPool: keeps view instances for reuse. Despawn without destroy deactivates an instance and
// parks it under the pool's node; the next Spawn of its template takes the oldest idle one.
// IUIPoolBehaviour components on an instance's root hear OnUISpawned / OnUIDespawn.

#include <memory>
#include <unordered_map>

#include "engine/core/Behaviour.h"
#include "framework/ui/stack/UIItem.h"
#include "framework/ui/stack/UIPoolObjList.h"

namespace kitbase::ui {

class UIPool : public engine::Behaviour {
  public:
    // An active instance of prefab (reused or new). Throws std::invalid_argument for a null
    // prefab and engine::TemplateError when it cannot be instanced.
    engine::Node* Spawn(const Prefab& prefab);
    // Ignored for null, unknown or already despawned instances. destroy: destroyed at the end
    // of the frame instead of kept idle.
    void Despawn(engine::Node* ins, bool destroy);
    // Forgets every instance (destroying them all first if destroy); no notifications.
    void Clean(bool destroy);

    int IdleCount(const Prefab& prefab) const;  // for tests and diagnostics

  protected:
    void Awake() override;

  private:
    struct Handed {
        engine::Ref<engine::Node> ins;  // tells a live entry from a reused address
        UIPoolObjList* list = nullptr;
    };

    std::unordered_map<const engine::Template*, std::unique_ptr<UIPoolObjList>> _prefabToList;
    std::unordered_map<const engine::Node*, Handed> _insToList;
};

}  // namespace kitbase::ui
