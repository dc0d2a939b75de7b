/*
 * Binds the group's alpha and input flags to the names templates use; the accessors sit in the
 * header.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/assets/FieldTable.h"

namespace engine {

void CanvasGroup::DescribeFields(engine::FieldTable<CanvasGroup>& f) {
    f.Float("alpha", &CanvasGroup::alpha);
    f.Bool("interactable", &CanvasGroup::interactable);
    f.Bool("blocksRaycasts", &CanvasGroup::blocksRaycasts);
    f.Bool("ignoreParentGroups", &CanvasGroup::ignoreParentGroups);
}

}  // namespace engine
