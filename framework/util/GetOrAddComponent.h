#pragma once
// GetOrAddComponent: a node's component of kind T, added first when it has none.

#include "engine/core/Node.h"

namespace kitbase {

template <class T>
T* GetOrAddComponent(engine::Node* node) {
    if (!node) return nullptr;
    if (T* existing = node->GetComponent<T>()) return existing;
    return node->AddComponent<T>();
}

}  // namespace kitbase
