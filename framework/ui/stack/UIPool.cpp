/*
 * Hands out view instances per template and takes them back for reuse. _prefabToList holds the
 * spawned and idle instances of each template, while _insToList maps a handed-out node to its
 * list. Spawn adds to both records and Despawn removes the node from the second, which is how a
 * repeated Despawn is recognised.
 */
#include "framework/ui/stack/UIPool.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/core/Log.h"
#include "framework/ui/stack/IUIPoolBehaviour.h"

namespace kitbase::ui {

namespace {

bool Usable(const engine::Ref<engine::Node>& ins) {
    return ins && !ins->IsDestroying();
}

template <class Fn>
void ForEachPoolBehaviour(engine::Node* ins, Fn fn) {
    // Refs, so that a handler destroying a sibling component is not called into.
    std::vector<engine::Ref<IUIPoolBehaviour>> targets;
    for (auto* b : ins->GetComponents<IUIPoolBehaviour>()) targets.emplace_back(b);
    for (auto& t : targets) {
        if (IUIPoolBehaviour* live = t.Get()) fn(*live);
    }
}

}  // namespace

void UIPool::Awake() {
    _prefabToList.clear();
    _insToList.clear();
}

engine::Node* UIPool::Spawn(const Prefab& prefab) {
    if (!prefab) throw std::invalid_argument("UIPool::Spawn: no template");
    auto& slot = _prefabToList[prefab.get()];
    if (!slot) {
        slot = std::make_unique<UIPoolObjList>();
        slot->prefab = prefab;
    }
    // The list is owned by a unique_ptr, so this pointer survives a rehash if a spawn handler adds
    // another template. Handed entries rely on the same thing.
    UIPoolObjList* list = slot.get();

    engine::Node* ins = nullptr;
    // Idle entries that died in the meantime are logged and dropped until a usable one turns up or
    // the queue is empty.
    while (!list->_despawned.empty()) {
        engine::Ref<engine::Node> idle = list->_despawned.front();
        list->_despawned.pop_front();
        if (!Usable(idle)) {
            engine::Log::Error("生成物体:" + prefab->Name() +
                               "时出错，回收池中的一个实例为空，你是否手动的销毁了该物体");
            continue;
        }
        ins = idle.Get();
        break;
    }
    if (!ins) ins = prefab->Instantiate(node());
    engine::Ref<engine::Node> ref(ins);
    list->_spawned.push_back(ref);
    _insToList[ins] = Handed{ref, list};
    ins->SetActive(true);
    if (ref) ForEachPoolBehaviour(ins, [](IUIPoolBehaviour& b) { b.OnUISpawned(); });
    // Null when an OnUISpawned handler destroyed the instance, so callers must check the result.
    return ref.Get();
}

void UIPool::Despawn(engine::Node* ins, bool destroy) {
    if (!ins) return;
    auto it = _insToList.find(ins);
    if (it == _insToList.end()) return;
    if (it->second.ins.Get() != ins) {  // a dead entry whose address was reused
        _insToList.erase(it);
        return;
    }
    engine::Ref<engine::Node> ref = it->second.ins;
    UIPoolObjList* list = it->second.list;
    // The records are updated before any handler runs; a handler that despawns the same node again
    // finds no entry and returns.
    _insToList.erase(it);
    auto& spawned = list->_spawned;
    spawned.erase(std::remove(spawned.begin(), spawned.end(), ref), spawned.end());
    if (!destroy) list->_despawned.push_back(ref);

    ForEachPoolBehaviour(ins, [](IUIPoolBehaviour& b) { b.OnUIDespawn(); });
    // An OnUIDespawn handler may have destroyed the node, and ins would then dangle.
    if (!ref) return;
    if (destroy) {
        engine::Destroy(ins);
    } else {
        ins->SetActive(false);
        ins->SetParent(node(), true);
    }
}

void UIPool::Clean(bool destroy) {
    for (auto& [key, list] : _prefabToList) {
        if (destroy) {
            for (auto& ins : list->_spawned) {
                if (ins) engine::Destroy(ins.Get());
            }
            for (auto& ins : list->_despawned) {
                if (ins) engine::Destroy(ins.Get());
            }
        }
        list->_spawned.clear();
        list->_despawned.clear();
    }
    // Also releases the pool's hold on the templates. Instances left alive are unknown from here
    // on, so a later Despawn ignores them.
    _prefabToList.clear();
    _insToList.clear();
}

int UIPool::IdleCount(const Prefab& prefab) const {
    auto it = _prefabToList.find(prefab.get());
    return it == _prefabToList.end() ? 0 : static_cast<int>(it->second->_despawned.size());
}

}  // namespace kitbase::ui
