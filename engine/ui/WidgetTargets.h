#pragma once
// What the interactive widgets act on. Drawn components (Image, Text, ...) implement these next
// to Behaviour; a widget refers to one with a component Ref (Ref<ITintTarget>).

#include <string>

#include "engine/core/Math.h"

namespace engine {

class Node;

// A Selectable's colour transition: the graphic draws its own colour times this tint.
class ITintTarget {
  public:
    virtual ~ITintTarget() = default;
    virtual void SetTint(Color tint) = 0;
    virtual Color GetTint() const = 0;
};

// The label an InputField writes its (possibly masked) text into.
class ITextTarget {
  public:
    virtual ~ITextTarget() = default;
    virtual void SetText(const std::string& text) = 0;
    virtual const std::string& GetText() const = 0;
};

// A group over a subtree (a CanvasGroup): while it is not interactable, the widgets below show
// as disabled and take no click, synthetic ones included. A group that ignores its parent
// groups ends the walk up.
class IInteractionGroup {
  public:
    virtual ~IInteractionGroup() = default;
    virtual bool GroupInteractable() const = 0;
    virtual bool GroupIgnoresParents() const = 0;
};

// Every enabled IInteractionGroup from n up its ancestors (to the first that ignores its
// parents) is interactable.
bool GroupsAllowInteraction(const Node* n);

}  // namespace engine
