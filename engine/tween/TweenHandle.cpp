/*
 * Implements the chainable options and controls as direct writes to the shared TweenCore. Copies
 * of a handle point to the same core, so a change through one shows in the others. The core is
 * already registered when its handle is returned, so a setting takes effect from the tween's next
 * step.
 */
#include "engine/tween/TweenHandle.h"

#include "engine/core/Log.h"
#include "engine/tween/detail/TweenCore.h"

namespace engine {

TweenHandle detail::WrapTween(std::shared_ptr<TweenCore> core) {
    return TweenHandle(std::move(core));
}

TweenHandle& TweenHandle::Ease(engine::Ease ease) {
    if (core_) {
        core_->ease = ease;
        // EasedPosition prefers a curve over the ease, so a curve left here would hide the new
        // ease.
        core_->curve.reset();
    }
    return *this;
}

TweenHandle& TweenHandle::Curve(AnimationCurve curve) {
    if (core_) core_->curve = std::move(curve);
    return *this;
}

TweenHandle& TweenHandle::Delay(float seconds) {
    if (core_) core_->delay = seconds > 0.0f ? seconds : 0.0f;
    return *this;
}

TweenHandle& TweenHandle::Unscaled(bool unscaled) {
    if (core_) core_->unscaled = unscaled;
    return *this;
}

TweenHandle& TweenHandle::Loops(int count, LoopType type) {
    if (core_) {
        // Zero loops would give loop index -1 in Goto, so it counts as one; negative counts stay
        // and mean endless.
        core_->loops = count == 0 ? 1 : count;
        core_->loopType = type;
    }
    return *this;
}

TweenHandle& TweenHandle::OnComplete(std::function<void()> fn) {
    SetOnComplete(std::move(fn));
    return *this;
}

TweenHandle& TweenHandle::Link(Node* node) {
    if (core_) {
        core_->link = Ref<Object>(node);
        // The flag tells "no link" from "linked object destroyed", as the Ref is empty in both
        // cases. A later call replaces the link, and null removes it.
        core_->hasLink = node != nullptr;
    }
    return *this;
}

TweenHandle& TweenHandle::Owner(Object* owner) {
    if (core_) {
        core_->owner = Ref<Object>(owner);
        core_->hasOwner = owner != nullptr;
    }
    return *this;
}

const std::function<void()>& TweenHandle::GetOnComplete() const {
    // Static, so the returned reference stays valid for an empty handle.
    static const std::function<void()> none;
    return core_ ? core_->onComplete : none;
}

void TweenHandle::SetOnComplete(std::function<void()> fn) {
    if (core_) core_->onComplete = std::move(fn);
}

void TweenHandle::Kill(bool complete) {
    if (!core_) return;
    if (core_->nested) {
        // A nested tween that has already finished is passed over without a warning.
        if (!core_->finished) Log::Warning("[Tween] Kill on a tween inside a sequence ignored");
        return;
    }
    core_->Kill(complete);
}

bool TweenHandle::IsPlaying() const {
    return core_ && core_->IsActive();
}

}  // namespace engine
