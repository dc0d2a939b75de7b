#pragma once
// Sequence: a timeline of tweens, intervals and callbacks that plays as one tween.
//   Sequence s = Sequence::Create();
//   s.Append(Tween::Move(a, p, 0.2f)).Join(Tween::Scale(a, 1.2f, 0.2f))
//    .AppendInterval(0.1f).AppendCallback(done);
// Tweens given to a sequence stop running on their own; the sequence drives them (their own
// Unscaled flag is ignored, their delay and finite loops count in their length) and runs their
// completions when the timeline passes their end. Build it in the frame it is created.
// Its ease applies to the whole timeline and defaults to Linear.

#include <functional>

#include "engine/tween/TweenHandle.h"

namespace engine {

class Sequence : public TweenHandle {
  public:
    Sequence() = default;  // empty; use Create()
    static Sequence Create();

    Sequence& Append(TweenHandle tween);  // after everything so far
    Sequence& Join(TweenHandle tween);    // with the last appended or joined one
    Sequence& Insert(float atTime, TweenHandle tween);
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> fn);
    float Duration() const;  // one loop, without the sequence's delay

  private:
    explicit Sequence(std::shared_ptr<detail::TweenCore> core) : TweenHandle(std::move(core)) {}
};

}  // namespace engine
