#include "engine/ui/Canvas.h"

#include "engine/core/Node.h"

namespace engine {

Canvas* Canvas::Of(const Node* node) {
    for (const Node* n = node; n; n = n->Parent()) {
        auto* c = n->GetComponent<Canvas>();
        if (c && c->IsEnabled()) return c;
    }
    return nullptr;
}

}  // namespace engine
