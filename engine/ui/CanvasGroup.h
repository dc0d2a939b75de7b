#pragma once
// CanvasGroup: alpha and input flags for a whole subtree. Alphas multiply down the tree and
// interactable / blocksRaycasts combine with AND, unless ignoreParentGroups starts afresh at
// this group. Tween::Fade on its node fades the group (IAlphaTarget).

#include "engine/assets/FieldTableFwd.h"
#include "engine/core/Behaviour.h"
#include "engine/tween/TweenTargets.h"
#include "engine/ui/WidgetTargets.h"

namespace engine {

class CanvasGroup : public Behaviour, public IAlphaTarget, public IInteractionGroup {
  public:
    // The fields and methods its templates may set and bind.
    static void DescribeFields(engine::FieldTable<CanvasGroup>& f);
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    float GetAlpha() const override { return alpha; }
    void SetAlpha(float a) override { alpha = a; }
    bool GroupInteractable() const override { return interactable; }
    bool GroupIgnoresParents() const override { return ignoreParentGroups; }
};

}  // namespace engine
