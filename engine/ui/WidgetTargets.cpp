/*
 * Walks from a node up through its ancestors and refuses at the first enabled group that is not
 * interactable.
 */
#include "engine/ui/WidgetTargets.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Node.h"

namespace engine {

bool GroupsAllowInteraction(const Node* n) {
    for (; n; n = n->Parent()) {
        bool ignoresParents = false;
        for (int i = 0; i < n->ComponentCount(); ++i) {
            Behaviour* b = n->GetComponentAt(i);
            if (!b || !b->IsEnabled()) continue;
            auto* group = dynamic_cast<IInteractionGroup*>(b);
            if (!group) continue;
            if (!group->GroupInteractable()) return false;
            // Only noted here, since another group on the same node may still refuse.
            ignoresParents = ignoresParents || group->GroupIgnoresParents();
        }
        if (ignoresParents) return true;
    }
    return true;
}

}  // namespace engine
