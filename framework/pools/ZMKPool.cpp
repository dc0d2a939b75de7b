#include "framework/pools/ZMKPool.h"

#include <algorithm>
#include <cstdio>
#include <stdexcept>
#include <string>

#include "engine/core/Log.h"
#include "framework/pools/IPoolObject.h"

namespace kitbase::ZMKUtility {

using engine::Node;
using engine::Ref;

bool PoolObjList::Contains(const std::vector<Ref<Node>>& set, const Node* n) {
    return std::any_of(set.begin(), set.end(), [n](const Ref<Node>& r) { return r.Get() == n; });
}

void PoolObjList::Add(std::vector<Ref<Node>>& set, Node* n) {
    if (!Contains(set, n)) set.emplace_back(n);
}

void PoolObjList::Remove(std::vector<Ref<Node>>& set, const Node* n) {
    std::erase_if(set, [n](const Ref<Node>& r) { return r.Get() == n; });
}

void Pool::Awake() {
    templates_.clear();
    _insToList.clear();
}

Node* Pool::Spawn(const engine::Template& prefab) {
    return Spawn(prefab, engine::Vec2{}, 0.0f);
}

Node* Pool::Spawn(const engine::Template& prefab, engine::Vec2 position) {
    return Spawn(prefab, position, 0.0f);
}

Node* Pool::Spawn(const engine::Template& prefab, engine::Vec2 position, float rotation) {
    PoolObjList& list = templates_[&prefab];
    Node* ins = nullptr;
    while (!list.Despawned.empty()) {
        Ref<Node> parked = list.Despawned.back();
        list.Despawned.pop_back();
        if (!parked || parked->IsDestroying()) {
            engine::Log::Error("生成物体:" + prefab.Name() +
                               "时出错，回收池中的一个实例为空，你是否手动的销毁了该物体");
            continue;
        }
        ins = parked.Get();
        break;
    }
    if (!ins) {
        ins = prefab.Instantiate(nullptr);
        ins->SetActive(false);  // activated below, after placing
    }
    ins->SetWorldPosition(position);
    ins->localRotation = rotation - (ins->Parent() ? ins->Parent()->WorldRotation() : 0.0f);
    PoolObjList::Add(list.Spawned, ins);
    _insToList[ins] = LiveEntry{&list, Ref<Node>(ins)};
    if (_asParentWhenSpawn) ins->SetParent(node(), true);
    ins->SetActive(true);
    if (_sendPoolMsg) {
        if (auto* msg = ins->GetComponent<IPoolObject>()) msg->OnPoolSpawn();
    }
    return ins;
}

void Pool::Despawn(Node* ins) {
    if (!ins) throw std::invalid_argument("ins回收实例不能为空");
    auto it = _insToList.find(ins);
    if (it == _insToList.end() || it->second.node.Get() != ins) {
        char id[32];
        std::snprintf(id, sizeof id, "%p", static_cast<const void*>(ins));
        engine::Log::Error(ins->Name() + " 没有找到回收实例对应的列表,将会直接销毁该物体" + id);
        if (it != _insToList.end()) _insToList.erase(it);
        engine::Destroy(ins);
        return;
    }
    PoolObjList* list = it->second.list;
    PoolObjList::Remove(list->Spawned, ins);
    PoolObjList::Add(list->Despawned, ins);
    ins->SetActive(false);
    if (_sendPoolMsg) {
        if (auto* msg = ins->GetComponent<IPoolObject>()) msg->OnPoolDespawn();
    }
    _insToList.erase(it);
    if (_asParentAfterDespawn) ins->SetParent(node(), true);
}

void Pool::DespawnAll(const engine::Template& prefab) {
    auto it = templates_.find(&prefab);
    if (it == templates_.end())
        throw std::invalid_argument("没有找到prefab对应的实例池" + prefab.Name());
    std::vector<Ref<Node>> live = it->second.Spawned;
    for (const Ref<Node>& r : live) {
        if (r) Despawn(r.Get());
    }
}

void Pool::Clean(bool destroy) {
    for (auto& [prefab, list] : templates_) {
        if (destroy) {
            for (const Ref<Node>& r : list.Spawned)
                if (r) engine::Destroy(r.Get());
            for (const Ref<Node>& r : list.Despawned)
                if (r) engine::Destroy(r.Get());
        }
        list.Spawned.clear();
        list.Despawned.clear();
    }
    templates_.clear();
    _insToList.clear();
}

}  // namespace kitbase::ZMKUtility
