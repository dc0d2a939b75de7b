#pragma once
// ZMKUtility::Pool: a component that hands out instances of templates and parks them again,
// with one PoolObjList per template. PoolOf<T> adds a static instance for a pool kind T.
// Templates are keyed by address: they are cached assets that outlive the pool's use.

#include <unordered_map>

#include "engine/assets/Template.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "framework/pools/PoolObjList.h"

namespace kitbase::ZMKUtility {

class Pool : public engine::Behaviour {
  public:
    bool _asParentWhenSpawn = true;     // spawned instances go under the pool's node
    bool _asParentAfterDespawn = true;  // parked instances go back under the pool's node
    bool _sendPoolMsg = false;          // tell IPoolObject components on spawn and park

    // A live instance of prefab at the world position and rotation (degrees); a parked one is
    // reused when there is one, else a new one is made.
    engine::Node* Spawn(const engine::Template& prefab);
    engine::Node* Spawn(const engine::Template& prefab, engine::Vec2 position);
    engine::Node* Spawn(const engine::Template& prefab, engine::Vec2 position, float rotation);

    // Parks a spawned instance. Throws std::invalid_argument for null; an instance that did not
    // come from this pool is destroyed with an error log.
    void Despawn(engine::Node* ins);
    // Parks every live instance of prefab; throws std::invalid_argument when it has no list.
    void DespawnAll(const engine::Template& prefab);
    // Forgets every instance; with destroy, destroys them first.
    void Clean(bool destroy);

  protected:
    void Awake() override;

  private:
    struct LiveEntry {
        PoolObjList* list = nullptr;
        engine::Ref<engine::Node> node;  // guards against a reused address
    };
    std::unordered_map<const engine::Template*, PoolObjList> templates_;
    std::unordered_map<const engine::Node*, LiveEntry> _insToList;
};

// A pool kind with a static instance: Ins() is the last one that woke, cleared when any
// instance of the kind is destroyed.
template <class T>
class PoolOf : public Pool {
  public:
    static T* Ins() { return _instance.Get(); }

  protected:
    void Awake() override {
        _instance = engine::Ref<T>(static_cast<T*>(this));
        Pool::Awake();
    }
    void OnDestroy() override { _instance.Reset(); }

  private:
    static inline engine::Ref<T> _instance;
};

}  // namespace kitbase::ZMKUtility
