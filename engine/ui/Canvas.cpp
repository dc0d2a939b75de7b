/*
 * Finds the canvas a node belongs to by climbing its ancestors, and binds the sorting fields to
 * their template names.
 */
#include "engine/ui/Canvas.h"

#include "engine/assets/FieldTable.h"
#include "engine/core/Node.h"

namespace engine {

Canvas* Canvas::Of(const Node* node) {
    for (const Node* n = node; n; n = n->Parent()) {
        auto* c = n->GetComponent<Canvas>();
        // A disabled canvas is passed over, so the search goes on above it.
        if (c && c->IsEnabled()) return c;
    }
    return nullptr;
}

void Canvas::DescribeFields(engine::FieldTable<Canvas>& f) {
    f.Bool("overrideSorting", &Canvas::overrideSorting);
    f.Int("sortingLayer", &Canvas::sortingLayer);
    f.Int("sortingOrder", &Canvas::sortingOrder);
}

}  // namespace engine
