/*
 * Runs the base show handler first, then rewinds and plays each tweener on the node, so one caught
 * halfway starts over.
 */
#include "framework/ui/effects/TweenOnUIShow.h"

#include "engine/core/Node.h"
#include "framework/ui/effects/UITweener.h"

namespace kitbase::ui {

void TweenOnUIShow::OnUIShow(const UIArgs& args) {
    UIBehaviour::OnUIShow(args);
    for (UITweener* tweener : node()->GetComponents<UITweener>()) {
        tweener->ResetToBeginning();
        tweener->PlayForward();
    }
}

}  // namespace kitbase::ui
