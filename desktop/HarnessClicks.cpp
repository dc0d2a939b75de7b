#include "desktop/HarnessClicks.h"

#include "engine/ui/EventSystem.h"
#include "engine/ui/UISystem.h"

namespace desktop {

bool PressPath(engine::Node* root, const char* path) {
    engine::Node* n = root ? root->FindChild(path) : nullptr;
    if (!n || !n->ActiveInHierarchy()) return false;
    engine::UISystem::RebuildNow();  // a dialog opened this frame is hit where it now stands
    return engine::EventSystem::Click(n);
}

}  // namespace desktop
