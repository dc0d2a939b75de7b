#pragma once
// TweenHandle: what Tween::... and Sequence::Create return. A cheap copyable handle; copies
// control the same tween. Chain the options right after creation:
//   Tween::Move(tile, anchor->WorldPosition(), 0.3f).Ease(Ease::OutBack).OnComplete(check);
// A default-constructed handle is empty: every call on it does nothing.

#include <functional>
#include <memory>

#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Ease.h"

namespace engine {

class Node;
class Object;
class TweenHandle;
namespace detail {
class TweenCore;
TweenHandle WrapTween(std::shared_ptr<TweenCore> core);  // internal: a handle for a new core
}  // namespace detail

enum class LoopType {
    Restart,  // each loop runs from the start again
    Yoyo,     // every other loop runs backwards
};

class TweenHandle {
  public:
    TweenHandle() = default;

    // --- Options (chainable) ---
    TweenHandle& Ease(engine::Ease ease);         // default kDefaultEase (OutQuad)
    TweenHandle& Curve(AnimationCurve curve);     // progress from a curve instead of an ease
    TweenHandle& Delay(float seconds);            // wait before starting (once, not per loop)
    TweenHandle& Unscaled(bool unscaled = true);  // run on unscaled time (also at time scale 0)
    TweenHandle& Loops(int count, LoopType type = LoopType::Restart);  // count < 0: for ever
    TweenHandle& OnComplete(std::function<void()> fn);                 // replaces the completion
    TweenHandle& Link(Node* node);  // ends silently when this node is destroyed
    // Belongs to the behaviour that started it: ends silently, its completion never run, once
    // that behaviour (or the tween's node) is destroyed, so a completion may use `this`.
    TweenHandle& Owner(Object* owner);

    // --- Completion, readable and replaceable (hand a callback from tween to tween) ---
    const std::function<void()>& GetOnComplete() const;  // empty function if none
    void SetOnComplete(std::function<void()> fn);

    // --- Control ---
    // Ends the tween. complete = true first jumps to the end value and runs the completion.
    // Tweens inside a sequence are controlled through the sequence.
    void Kill(bool complete = false);
    bool IsPlaying() const;  // created and not yet completed or killed (delay included)
    bool IsValid() const { return core_ != nullptr; }
    explicit operator bool() const { return IsPlaying(); }
    bool operator==(const TweenHandle& other) const { return core_ == other.core_; }

  protected:
    friend class Sequence;
    friend TweenHandle detail::WrapTween(std::shared_ptr<detail::TweenCore> core);
    explicit TweenHandle(std::shared_ptr<detail::TweenCore> core) : core_(std::move(core)) {}
    std::shared_ptr<detail::TweenCore> core_;
};

}  // namespace engine
