/*
 * Turns elapsed time into a loop number and an eased progress, and applies them. Advance adds the
 * frame's time and calls Goto, which runs Startup once and then ApplyPosition. Advance only
 * reports that the end was reached; its caller sets finished and runs the completion, while Kill
 * does both itself.
 */
#include "engine/tween/detail/TweenCore.h"

#include <cmath>
#include <exception>
#include <limits>
#include <string>

#include "engine/core/Log.h"

namespace engine::detail {

// Stops exceptions here, so a throwing callback cannot break off the code that runs it.
void SafeTweenCall(const std::function<void()>& fn, const char* what) {
    if (!fn) return;
    try {
        fn();
    } catch (const std::exception& e) {
        Log::Error(std::string("[Tween] exception in ") + what + ": " + e.what());
    } catch (...) {
        Log::Error(std::string("[Tween] non-standard exception in ") + what);
    }
}

double TweenCore::TotalDuration() const {
    // Infinity keeps the end test in Advance false for endless tweens.
    if (loops < 0) return std::numeric_limits<double>::infinity();
    return static_cast<double>(delay) + static_cast<double>(duration) * loops;
}

double TweenCore::EndTime() const {
    return loops < 0 ? static_cast<double>(delay) + duration : TotalDuration();
}

float TweenCore::EasedPosition(float fraction) const {
    if (curve && !curve->Empty()) {
        // The curve's own time span stands for the whole tween.
        const float span = curve->Duration();
        // Scales progress to the curve's length: on a 2 s curve, fraction 0.5 is evaluated at 1.0.
        return curve->Evaluate(span > 0.0f ? fraction * span : fraction);
    }
    return EvaluateEase(ease, fraction);
}

void TweenCore::Goto(double total) {
    if (total < delay) {
        if (!started) return;
        total = delay;  // a yoyo sequence running back over this tween's start
    }
    if (!started) {
        // Set before the call, so Startup runs at most once even if it throws.
        started = true;
        Startup();
        if (finished) return;  // Startup found the target gone
    }
    const double local = total - delay;
    const int loopCount = loops < 0 ? std::numeric_limits<int>::max() : loops;
    int loop = 0;
    double fraction = 1.0;
    if (duration > 0.0f) {
        const double span = static_cast<double>(duration) * loopCount;
        // Exactly at the end, floor would give the start of a loop too many: with duration 0.5, 2
        // loops and local 1.0 it yields loop 2, fraction 0 instead of loop 1, fraction 1.
        if (loops >= 0 && local >= span - kTweenEpsilon) {
            loop = loopCount - 1;
            fraction = 1.0;
        } else {
            // With duration 0.5, local 1.25 gives loop 2, fraction 0.5.
            loop = static_cast<int>(std::floor(local / duration));
            fraction = (local - static_cast<double>(loop) * duration) / duration;
        }
    } else {
        // Zero duration shows the final state at once; the last loop's index keeps the yoyo
        // direction right.
        loop = loops < 0 ? 0 : loopCount - 1;
    }
    // Mirrored before easing, so the way back retraces the same eased path.
    if (loopType == LoopType::Yoyo && loop % 2 == 1) fraction = 1.0 - fraction;
    ApplyPosition(EasedPosition(static_cast<float>(fraction)), loop);
}

bool TweenCore::Advance(double dt) {
    if (finished) return false;
    elapsed += dt;
    Goto(elapsed);
    // A getter or setter may have killed the tween during Goto; then no end is reported.
    return !finished && elapsed >= TotalDuration() - kTweenEpsilon;
}

void TweenCore::RunCompletion() {
    auto fn = onComplete;  // the callback may replace itself or drop the last handle
    SafeTweenCall(fn, "tween completion");
}

void TweenCore::Kill(bool complete) {
    if (finished) return;
    if (complete && TargetsAlive()) {
        Goto(EndTime());
        // Set before the callback, so a Kill made inside it returns at once and the completion
        // runs once.
        finished = true;
        RunCompletion();
    }
    finished = true;
}

}  // namespace engine::detail
