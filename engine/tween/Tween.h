#pragma once
// Tween: creates tweens, the engine's animations of node fields. Each starts at once (its start
// value is read when its delay is over), advances in the frame's tween phase on scaled time,
// and returns a TweenHandle for options and control. A tween ends silently, without its
// completion, when its node or its owner is destroyed: a behaviour that starts one gives it
// itself as owner, so the completion may use `this`:
//   Tween::Scale(icon, 1.2f, 0.3f).Owner(this).OnComplete([this] { Landed(); });
// Completions in one frame run in creation order.

#include <functional>

#include "engine/core/Math.h"
#include "engine/tween/TweenHandle.h"

namespace engine {

class Node;

class Tween {
  public:
    // --- Node tweens: from the current value to `to` over `duration` seconds ---
    static TweenHandle Move(Node* node, Vec2 worldPosition, float duration);  // pivot, world space
    static TweenHandle MoveAnchored(Node* node, Vec2 anchoredPosition, float duration);
    static TweenHandle Scale(Node* node, Vec3 scale, float duration);      // localScale
    static TweenHandle Scale(Node* node, float scale, float duration);     // all three axes
    static TweenHandle Rotate(Node* node, float degrees, float duration);  // localRotation
    static TweenHandle Size(Node* node, Vec2 sizeDelta, float duration);   // sizeDelta
    static TweenHandle Fade(Node* node, float alpha, float duration);  // first IAlphaTarget on node
    static TweenHandle Fill(Node* node, float amount, float duration);  // first IFillTarget on node
    // Shakes anchoredPosition around its start and ends there: `vibrato` shakes per second,
    // each at up to `strength` units, turning by 180 +- `randomness` degrees from the last;
    // fadeOut shrinks them towards the end. Linear by default; draws from engine::Random.
    static TweenHandle Shake(Node* node, float duration, float strength = 20.0f, int vibrato = 10,
                             float randomness = 90.0f, bool fadeOut = true);

    // --- Value tweens (no node: use Link(node) when the setter touches one) ---
    static TweenHandle To(std::function<float()> getter, std::function<void(float)> setter,
                          float to, float duration);  // start read from getter when it starts
    static TweenHandle To(std::function<void(float)> setter, float from, float to, float duration);

    // --- Timers ---
    static TweenHandle Delay(float seconds);  // animates nothing; use its OnComplete
    static TweenHandle Call(float seconds, std::function<void()> fn);  // fn after seconds

    // Kills every running top-level tween of this node (complete: jump to the end first).
    static void KillAll(Node* node, bool complete = false);
    static int RunningCount();  // top-level tweens still playing, for tests
};

}  // namespace engine
