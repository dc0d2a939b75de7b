/*
 * Turns node paths into event system clicks and uses them to close dialogs that lie over the game.
 */
#include "desktop/HarnessClicks.h"

#include "game/screens/settings/EvaluateDialog.h"
#include "game/screens/settings/HelpDialog.h"

#include "engine/ui/EventSystem.h"
#include "engine/ui/UISystem.h"

namespace desktop {

bool PressPath(engine::Node* root, const char* path) {
    engine::Node* n = root ? root->FindChild(path) : nullptr;
    if (!n || !n->ActiveInHierarchy()) return false;
    engine::UISystem::RebuildNow();  // a dialog opened this frame is hit where it now stands
    return engine::EventSystem::Click(n);
}

bool DismissAsides() {
    if (auto* help = InTopGroup<ui::HelpDialog>()) {
        engine::UISystem::RebuildNow();
        // The click goes to the dialog's own node, not to a button inside it.
        engine::EventSystem::Click(help->node());
        return true;
    }
    if (auto* rate = InTopGroup<ui::EvaluateDialog>()) {
        PressPath(rate->node(), "Panel/Close");
        // True even if the press was not taken: the dialog is still on top, so the caller must
        // hold its other moves.
        return true;
    }
    return false;
}

}  // namespace desktop
