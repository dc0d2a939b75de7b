#pragma once
// What Tween::Fade and Tween::Fill act on. UI components (Image, Text, CanvasGroup, ...)
// implement these next to Behaviour; the tween finds the first one on the node.

namespace engine {

class IAlphaTarget {
  public:
    virtual ~IAlphaTarget() = default;
    virtual float GetAlpha() const = 0;
    virtual void SetAlpha(float alpha) = 0;
};

class IFillTarget {
  public:
    virtual ~IFillTarget() = default;
    virtual float GetFillAmount() const = 0;
    virtual void SetFillAmount(float amount) = 0;
};

}  // namespace engine
