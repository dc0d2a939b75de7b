#include "engine/assets/Template.h"

#include "engine/core/Node.h"

namespace engine {

Node* CodeTemplate::Instantiate(Node* parent) const {
    // Built inactive so that components wake only once the whole tree stands.
    Node* root = Node::Create(name_, nullptr);
    root->SetActive(false);
    try {
        if (build_) build_(root);
    } catch (...) {
        DestroyImmediate(root);
        throw;
    }
    if (parent) root->SetParent(parent, false);
    root->SetActive(true);
    return root;
}

}  // namespace engine
