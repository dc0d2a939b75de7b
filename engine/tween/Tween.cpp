/*
 * Builds the concrete tweens behind the Tween factories. A factory makes a TweenCore subclass that
 * holds the end value and the accessors, and Register gives it its duration and node, adds it to
 * the manager and wraps it in a handle. The start value is not read here: TweenCore::Goto calls
 * Startup once, when the delay is over, and then ApplyPosition at each step. Options chained after
 * the factory returns therefore still count. Node access goes through a Ref that is checked at
 * each use, because the node can be destroyed while the tween runs.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Random.h"
#include "engine/tween/detail/TweenCore.h"
#include "engine/tween/detail/TweenManager.h"
#include "engine/tween/TweenTargets.h"

namespace engine {
namespace {

using detail::TweenCore;

// One node field between the value read at start-up and `to`.
template <class V>
class NodeFieldTween : public TweenCore {
  public:
    using Getter = V (*)(const Node&);
    using Setter = void (*)(Node&, V);
    // The accessors are plain function pointers, so the lambdas passed in must capture nothing.
    NodeFieldTween(V to, Getter get, Setter set) : to_(to), get_(get), set_(set) {}

  protected:
    // Reads the value as it is once the delay is over, so changes made to the field during the
    // delay are taken as the start.
    void Startup() override {
        if (Node* n = target.Get()) from_ = get_(*n);
    }
    // An ease may overshoot, hence the unclamped lerp: from 0 to 100, p = 1.1 writes 110.
    void ApplyPosition(float p, int) override {
        if (Node* n = target.Get()) set_(*n, LerpUnclamped(from_, to_, p));
    }

  private:
    V from_{};
    V to_;
    Getter get_;
    Setter set_;
};

class FloatTween : public TweenCore {
  public:
    FloatTween(std::function<float()> get, std::function<void(float)> set, float from, float to)
        : get_(std::move(get)), set_(std::move(set)), from_(from), to_(to) {}

  protected:
    void Startup() override {
        // Without a getter, from_ keeps the value given to the constructor.
        if (get_) from_ = get_();
    }
    void ApplyPosition(float p, int) override {
        if (set_) set_(LerpUnclamped(from_, to_, p));
    }

  private:
    std::function<float()> get_;
    std::function<void(float)> set_;
    float from_;
    float to_;
};

class EmptyTween : public TweenCore {
  protected:
    // Nothing to write, but TweenCore still counts the time, so delay, loops and completion work
    // as for other tweens.
    void ApplyPosition(float, int) override {}
};

class ShakeTween : public TweenCore {
  public:
    ShakeTween(float strength, int vibrato, float randomness, bool fadeOut)
        : strength_(strength), vibrato_(vibrato), randomness_(randomness), fadeOut_(fadeOut) {}

  protected:
    // Precomputes the path as offsets from origin_: a zero point, one point per shake, then zero
    // again. ApplyPosition only interpolates along it, so the random numbers are drawn once and
    // later loops repeat the same shake.
    void Startup() override {
        Node* n = target.Get();
        if (!n) return;
        origin_ = n->anchoredPosition;
        // Rounds to the nearest count, with at least one shake: vibrato 10 over 0.5 s gives 5
        // shakes, so 7 points and 6 segments.
        const int shakes = std::max(1, static_cast<int>(vibrato_ * duration + 0.5f));
        const float spread = std::clamp(randomness_, 0.0f, 180.0f);
        points_.assign(1, Vec2{});
        float angle = Random::Range(0.0f, 360.0f);
        for (int i = 0; i < shakes; ++i) {
            // With fadeOut, strength 20 and 4 shakes, the amounts are 20, 15, 10 and 5.
            const float amount =
                fadeOut_ ? strength_ * static_cast<float>(shakes - i) / shakes : strength_;
            points_.push_back(Vec2{amount, 0.0f}.Rotated(angle));
            // Each shake heads roughly opposite to the last; a spread of 90 turns it by 90 to 270
            // degrees.
            angle += 180.0f + Random::Range(-spread, spread);
        }
        points_.push_back(Vec2{});  // back where it started
    }
    void ApplyPosition(float p, int) override {
        Node* n = target.Get();
        // points_ is still empty if Startup found no node, and size() - 1 below would wrap around.
        if (!n || points_.size() < 2) return;
        const float segments = static_cast<float>(points_.size() - 1);
        // Clamped, unlike the other tweens, because an overshooting ease would index outside the
        // path.
        const float at = Clamp01(p) * segments;
        // At p = 1 with 7 points, at is 6; the cap makes i = 5 and the lerp factor 1, which lands
        // on the last point.
        const size_t i = std::min(static_cast<size_t>(at), points_.size() - 2);
        n->anchoredPosition = origin_ + LerpUnclamped(points_[i], points_[i + 1], at - i);
    }

  private:
    float strength_;
    int vibrato_;
    float randomness_;
    bool fadeOut_;
    Vec2 origin_;
    std::vector<Vec2> points_;
};

// Common last step of the factories. A negative duration becomes 0. A null node leaves hasTarget
// false, so TargetsAlive does not count it as destroyed.
template <class Core>
TweenHandle Register(std::shared_ptr<Core> core, Node* node, float duration) {
    core->duration = duration > 0.0f ? duration : 0.0f;
    if (node) {
        core->target = Ref<Node>(node);
        core->hasTarget = true;
    }
    // Passes a copy, so the manager and the returned handle share the core; the move must come
    // after this.
    detail::TweenManager::Instance().Add(core);
    return detail::WrapTween(std::move(core));
}

// The first component of the node implementing the interface, with the component's Ref.
template <class Interface>
Behaviour* FindImplementer(Node* node) {
    if (!node) return nullptr;
    for (int i = 0; i < node->ComponentCount(); ++i) {
        Behaviour* b = node->GetComponentAt(i);
        if (dynamic_cast<Interface*>(b)) return b;
    }
    return nullptr;
}

// Animates a float through an interface found on one of the node's components. If there is none it
// only warns and still returns a handle: the empty link makes TargetsAlive false, so the manager
// ends the tween at its next step without a completion.
template <class Interface>
TweenHandle InterfaceTween(Node* node, float to, float duration, const char* what,
                           float (Interface::*get)() const, void (Interface::*set)(float)) {
    Behaviour* component = FindImplementer<Interface>(node);
    if (!component) {
        Log::Warning(std::string("[Tween] ") + what + ": '" + (node ? node->Name() : "null") +
                     "' has no component to animate");
    }
    Ref<Behaviour> ref(component);
    // Cast once: the interface lives as long as its component, which the Ref watches.
    Interface* target = dynamic_cast<Interface*>(component);
    // ref must be tested before target is used, since target is a raw pointer that dangles once
    // the component is destroyed.
    auto getter = [ref, target, get]() { return ref ? (target->*get)() : 0.0f; };
    auto setter = [ref, target, set](float v) {
        if (ref) (target->*set)(v);
    };
    auto core = std::make_shared<FloatTween>(getter, setter, 0.0f, to);
    // The component can be destroyed while its node lives on, so it is watched separately from the
    // target set in Register.
    core->link = Ref<Object>(component);
    core->hasLink = true;  // a missing or destroyed component ends the tween silently
    return Register(std::move(core), node, duration);
}

}  // namespace

// Both ends are world positions and each step sets one, so a parent that moves meanwhile does not
// carry the path along.
TweenHandle Tween::Move(Node* node, Vec2 worldPosition, float duration) {
    return Register(std::make_shared<NodeFieldTween<Vec2>>(
                        worldPosition, [](const Node& n) { return n.WorldPosition(); },
                        [](Node& n, Vec2 v) { n.SetWorldPosition(v); }),
                    node, duration);
}

TweenHandle Tween::MoveAnchored(Node* node, Vec2 anchoredPosition, float duration) {
    return Register(std::make_shared<NodeFieldTween<Vec2>>(
                        anchoredPosition, [](const Node& n) { return n.anchoredPosition; },
                        [](Node& n, Vec2 v) { n.anchoredPosition = v; }),
                    node, duration);
}

TweenHandle Tween::Scale(Node* node, Vec3 scale, float duration) {
    return Register(std::make_shared<NodeFieldTween<Vec3>>(
                        scale, [](const Node& n) { return n.localScale; },
                        [](Node& n, Vec3 v) { n.localScale = v; }),
                    node, duration);
}

TweenHandle Tween::Scale(Node* node, float scale, float duration) {
    return Scale(node, Vec3{scale, scale, scale}, duration);
}

// Degrees are interpolated as plain numbers: going from 350 to 10 turns back through 340 degrees,
// not forward through 20.
TweenHandle Tween::Rotate(Node* node, float degrees, float duration) {
    return Register(std::make_shared<NodeFieldTween<float>>(
                        degrees, [](const Node& n) { return n.localRotation; },
                        [](Node& n, float v) { n.localRotation = v; }),
                    node, duration);
}

TweenHandle Tween::Size(Node* node, Vec2 sizeDelta, float duration) {
    return Register(std::make_shared<NodeFieldTween<Vec2>>(
                        sizeDelta, [](const Node& n) { return n.sizeDelta; },
                        [](Node& n, Vec2 v) { n.sizeDelta = v; }),
                    node, duration);
}

TweenHandle Tween::Fade(Node* node, float alpha, float duration) {
    return InterfaceTween<IAlphaTarget>(node, alpha, duration, "Fade", &IAlphaTarget::GetAlpha,
                                        &IAlphaTarget::SetAlpha);
}

TweenHandle Tween::Fill(Node* node, float amount, float duration) {
    return InterfaceTween<IFillTarget>(node, amount, duration, "Fill", &IFillTarget::GetFillAmount,
                                       &IFillTarget::SetFillAmount);
}

TweenHandle Tween::Shake(Node* node, float duration, float strength, int vibrato, float randomness,
                         bool fadeOut) {
    auto core = std::make_shared<ShakeTween>(strength, vibrato, randomness, fadeOut);
    // Gives every segment of the path equal time; an Ease() chained by the caller still replaces
    // it.
    core->ease = engine::Ease::Linear;
    return Register(std::move(core), node, duration);
}

TweenHandle Tween::To(std::function<float()> getter, std::function<void(float)> setter, float to,
                      float duration) {
    return Register(std::make_shared<FloatTween>(std::move(getter), std::move(setter), 0.0f, to),
                    nullptr, duration);
}

TweenHandle Tween::To(std::function<void(float)> setter, float from, float to, float duration) {
    return Register(std::make_shared<FloatTween>(nullptr, std::move(setter), from, to), nullptr,
                    duration);
}

// The seconds become the duration, so a chained Delay() adds to them: Delay(1).Delay(0.5)
// completes after 1.5 s.
TweenHandle Tween::Delay(float seconds) {
    return Register(std::make_shared<EmptyTween>(), nullptr, seconds);
}

// fn is stored as the completion, so an OnComplete chained to the result replaces it.
TweenHandle Tween::Call(float seconds, std::function<void()> fn) {
    return Delay(seconds).OnComplete(std::move(fn));
}

// Collects first and kills afterwards, because a completion may create tweens, and growing the
// manager's list would break the ForEach loop. Tweens created by those completions are not killed.
// Tweens tied to the node only through Link() do not match.
void Tween::KillAll(Node* node, bool complete) {
    if (!node) return;
    std::vector<std::shared_ptr<TweenCore>> matches;
    detail::TweenManager::Instance().ForEach([&](const std::shared_ptr<TweenCore>& t) {
        if (!t->finished && !t->nested && t->hasTarget && t->target == node) matches.push_back(t);
    });
    for (auto& t : matches) t->Kill(complete);
}

int Tween::RunningCount() {
    return static_cast<int>(detail::TweenManager::Instance().Count());
}

}  // namespace engine
