#pragma once
// ScrollRect: moves its content (a child of the viewport) by dragging and the wheel, with
// inertia that decelerates after a release and an elastic or clamped edge. Positions are the
// content's anchoredPosition; normalized positions run 0..1 (x: left to right, y: bottom to
// top, so 1 is the top of a vertical list). Motion runs in LateUpdate on unscaled time, so
// lists scroll while the game is paused. onValueChanged(normalizedPosition) runs after any
// frame in which the content or the view moved or changed size.
// AnimateTo glides the content to a position (paged snapping, scroll-to-item); a touch, a
// drag, the wheel or a direct position change stops the glide.

#include <functional>

#include "engine/assets/FieldTableFwd.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class Node;

enum class ScrollMovementType {
    Unrestricted,  // no edge
    Elastic,       // may be pulled past an edge, springs back
    Clamped,       // stops at the edges
};

class ScrollRect : public Behaviour,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
  public:
    // The fields and methods its templates may set and bind.
    static void DescribeFields(engine::FieldTable<ScrollRect>& f);
    // --- Authoring fields ---
    Ref<Node> content;
    Ref<Node> viewport;  // its own node when unset
    bool horizontal = true;
    bool vertical = true;
    ScrollMovementType movementType = ScrollMovementType::Elastic;
    float elasticity = 0.1f;  // spring-back time in seconds
    bool inertia = true;
    float decelerationRate = 0.135f;  // velocity kept per second
    float scrollSensitivity = 60.0f;  // canvas units per wheel step
    UIEvent<Vec2> onValueChanged;

    Node* ViewportNode() const;  // viewport, else its own node
    Vec2 NormalizedPosition() const;
    void SetNormalizedPosition(Vec2 position);
    float HorizontalNormalizedPosition() const { return NormalizedPosition().x; }
    float VerticalNormalizedPosition() const { return NormalizedPosition().y; }
    void SetHorizontalNormalizedPosition(float x);
    void SetVerticalNormalizedPosition(float y);
    Vec2 ContentPosition() const;                    // content anchoredPosition
    void SetContentPosition(Vec2 anchoredPosition);  // stops motion; clamped if Clamped
    Vec2 Velocity() const { return velocity_; }
    void SetVelocity(Vec2 velocity) { velocity_ = velocity; }
    void StopMovement();
    bool IsDragging() const { return dragging_; }

    // The content's bounds and the view's, in the viewport's own space (content at least as
    // large as the view), and how far the content lies past the view's edges.
    Rect ContentBounds() const;
    Rect ViewBounds() const;
    // Glides the content to anchoredPosition over duration (unscaled seconds, ease-out);
    // duration <= 0 jumps there. onProgress(0..1) runs after each step of the glide, 1 last;
    // a glide stopped early or replaced reports no more.
    void AnimateTo(Vec2 anchoredPosition, float duration,
                   std::function<void(float progress)> onProgress = {});
    bool IsAnimating() const { return animating_; }

    void OnInitializePotentialDrag(PointerEventData& data) override;
    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnEndDrag(PointerEventData& data) override;
    void OnScroll(PointerEventData& data) override;

  protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

  private:
    Vec2 CalculateOffset(Vec2 delta) const;
    void SetContentAnchored(Vec2 position);
    void NotifyIfMoved();
    void SetNormalizedAxis(float value, int axis);

    Vec2 velocity_;
    bool dragging_ = false;
    bool scrolling_ = false;  // a wheel step this frame: slower spring-back
    Vec2 pointerStartLocal_;
    Vec2 contentStartPosition_;
    Vec2 prevPosition_;
    Rect prevContentBounds_;
    Rect prevViewBounds_;
    bool hasPrev_ = false;
    bool animating_ = false;
    Vec2 animFrom_;
    Vec2 animTo_;
    float animTime_ = 0.0f;
    float animDuration_ = 0.0f;
    std::function<void(float)> animProgress_;
};

}  // namespace engine
