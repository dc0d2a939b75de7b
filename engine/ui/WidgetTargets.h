#pragma once
// What the interactive widgets act on. Drawn components (Image, Text, ...) implement these next
// to Behaviour; a widget refers to one with a component Ref (Ref<ITintTarget>).

#include <string>

#include "engine/core/Math.h"

namespace engine {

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

}  // namespace engine
