// The name-keyed object pool of Tools (its own file: Tools.cpp holds the other helpers).
#include "framework/util/Tools.h"

namespace kitbase {

using engine::Node;
using engine::Ref;

std::unique_ptr<Tools::PoolMap> Tools::pools;

Node* Tools::InstantiateNode(const engine::Template& prefab, engine::Vec2 position,
                             float rotation) {
    if (!pools) pools = std::make_unique<PoolMap>();
    const std::string& name = prefab.Name();
    auto it = pools->find(name);
    if (it == pools->end()) {
        pools->emplace(name, std::vector<Ref<Node>>{});
    } else {
        auto& parked = it->second;
        while (!parked.empty()) {
            Ref<Node> last = parked.back();
            parked.pop_back();
            if (!last || last->IsDestroying()) continue;
            Node* n = last.Get();
            n->SetActive(true);
            n->SetWorldPosition(position);
            n->localRotation = rotation - (n->Parent() ? n->Parent()->WorldRotation() : 0.0f);
            return n;
        }
    }
    Node* n = prefab.Instantiate(nullptr);
    n->SetName(name);
    n->SetWorldPosition(position);
    n->localRotation = rotation;
    return n;
}

void Tools::Destroy(Node* o) {
    if (!pools || !o) return;
    auto it = pools->find(o->Name());
    if (it == pools->end()) {
        engine::Destroy(o);
        return;
    }
    for (const Ref<Node>& r : it->second) {
        if (r.Get() == o) return;  // already parked
    }
    it->second.emplace_back(o);
    o->SetActive(false);
}

void Tools::ClearPool() {
    if (!pools) return;
    for (auto& [name, list] : *pools) list.clear();
    pools->clear();
    pools.reset();
}

}  // namespace kitbase
