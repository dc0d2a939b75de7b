#pragma once
// Internal: the state and timeline of one tween. Handles (TweenHandle, Sequence) share it with
// the TweenManager (top-level tweens) or with the sequence that took the tween over.

#include <functional>
#include <optional>

#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenHandle.h"

namespace engine::detail {

// Stepped times are sums of floats: a 0.3 s tween at 0.1 s per frame must end on frame 3.
constexpr double kTweenEpsilon = 1e-5;

class TweenCore {
  public:
    virtual ~TweenCore() = default;

    // --- Settings (the handle's chain calls) ---
    float duration = 0.0f;
    float delay = 0.0f;
    Ease ease = kDefaultEase;
    std::optional<AnimationCurve> curve;
    bool unscaled = false;
    int loops = 1;  // < 0: for ever
    LoopType loopType = LoopType::Restart;
    std::function<void()> onComplete;
    Ref<Node> target;  // the node it animates; its death ends the tween silently
    bool hasTarget = false;
    Ref<Object> link;  // another object whose death ends it (a component, a Link() node)
    bool hasLink = false;
    Ref<Object> owner;  // the behaviour it belongs to (Owner()); its death ends it too
    bool hasOwner = false;

    // --- State ---
    bool started = false;         // Startup ran (the delay is over)
    bool finished = false;        // completed or killed; it never runs again
    bool nested = false;          // driven by a sequence, not the manager
    TweenCore* parent = nullptr;  // that sequence; cleared when it goes away
    double elapsed = 0.0;         // time since creation, delay included (top-level tweens)

    // Not finished, and its sequence (if any) not finished either.
    bool IsActive() const { return !finished && (!parent || parent->IsActive()); }
    bool TargetsAlive() const {
        return (!hasTarget || target) && (!hasLink || link) && (!hasOwner || owner);
    }
    double TotalDuration() const;  // delay + loops x duration; infinite for endless loops
    double EndTime() const;        // TotalDuration, or the end of the first loop if endless
    // Puts the animated value where it is at this total time (delay included).
    void Goto(double total);
    // Top-level step; true when the tween reached its end in this step.
    bool Advance(double dt);
    // Kill(complete): jumps to the end and runs the completion, or just stops.
    void Kill(bool complete);

  protected:
    virtual void Startup() {}  // reads the start value when the delay is over
    // p is the eased progress (0 start, 1 end; may overshoot); loop counts from 0.
    virtual void ApplyPosition(float p, int loop) = 0;
    float EasedPosition(float fraction) const;

  public:
    void RunCompletion();  // the completion callback, exceptions logged
};

// Runs a tween callback, logging what it throws.
void SafeTweenCall(const std::function<void()>& fn, const char* what);

}  // namespace engine::detail
