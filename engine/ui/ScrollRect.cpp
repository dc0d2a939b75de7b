/*
 * Moves a content node behind a viewport by drag, wheel, inertia, elastic spring or timed glide.
 * Input handlers and setters change the content's anchoredPosition at once or set up velocity and
 * glide state, which LateUpdate then advances in unscaled time. Limits come from CalculateOffset,
 * which compares content and view bounds in the viewport's space and returns the correction
 * needed. Frame movement is announced from LateUpdate: NotifyIfMoved compares with the previous
 * position and bounds, so several changes in one frame give one event. The same stored position
 * feeds the drag velocity.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/assets/FieldTable.h"
#include "engine/core/Node.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

float& On(Vec2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}
float Of(Vec2 v, int axis) {
    return axis == 0 ? v.x : v.y;
}

// A critically damped spring toward target (the usual game-engine SmoothDamp).
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    // The floor keeps omega finite when elasticity is 0.
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * dt;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    // True when the step ended on the far side of the target from where it began. Landing exactly
    // there and stopping keeps the spring from swinging around the edge.
    if ((target - current > 0.0f) == (output > target)) {  // overshot
        output = target;
        velocity = 0.0f;
    }
    return output;
}

// How far an elastic edge lets the content follow a pull past it.
float RubberDelta(float overStretching, float viewSize) {
    // The result grows ever more slowly and stays below the view size: with a view of 1000, a pull
    // of 200 past the edge shows about 99 and a pull of 1000 about 355.
    if (viewSize <= 0.0f) return 0.0f;
    return (1.0f - 1.0f / (std::fabs(overStretching) * 0.55f / viewSize + 1.0f)) * viewSize *
           (overStretching < 0.0f ? -1.0f : 1.0f);
}

}  // namespace

Node* ScrollRect::ViewportNode() const {
    if (Node* v = viewport.Get()) return v;
    return node();
}

Rect ScrollRect::ViewBounds() const {
    const Node* vp = ViewportNode();
    return vp ? vp->GetRect() : Rect{};
}

// Measured from the world corners in the viewport's space, so scale and rotation of the content
// count. The result is the upright box around them, or an empty Rect without content.
Rect ScrollRect::ContentBounds() const {
    const Node* c = content.Get();
    const Node* vp = ViewportNode();
    if (!c || !vp) return {};
    Vec2 min{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
    Vec2 max{std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest()};
    for (Vec2 corner : c->GetWorldCorners()) {
        const Vec2 p = vp->InverseTransformPoint(corner);
        min = {std::min(min.x, p.x), std::min(min.y, p.y)};
        max = {std::max(max.x, p.x), std::max(max.y, p.y)};
    }
    // Content smaller than the view counts as the view's size, grown around its pivot.
    const Rect view = ViewBounds();
    Vec2 size = max - min;
    Vec2 centre = (min + max) * 0.5f;
    for (int axis = 0; axis < 2; ++axis) {
        const float excess = Of(view.Size(), axis) - Of(size, axis);
        if (excess > 0.0f) {
            // The shift keeps the pivot's edge in place. With pivot y 1 and 100 units missing, the
            // centre moves down by 50 and the top edge stays where it was, so short content rests
            // against that edge.
            On(centre, axis) -= excess * (Of(c->pivot, axis) - 0.5f);
            On(size, axis) = Of(view.Size(), axis);
        }
    }
    return Rect::FromMinMax(centre - size * 0.5f, centre + size * 0.5f);
}

// The move that would bring the content back to the view's edges if it were first shifted by
// delta; nothing is moved here. With a view from 0 to 300 and content from 20 to 520, the left
// edge leaves a gap of 20 and offset.x is -20. Gaps up to 0.001 are ignored so rounding does not
// start the spring.
Vec2 ScrollRect::CalculateOffset(Vec2 delta) const {
    Vec2 offset;
    if (movementType == ScrollMovementType::Unrestricted) return offset;
    const Rect cb = ContentBounds();
    const Rect vb = ViewBounds();
    Vec2 min = cb.Min() + delta;
    Vec2 max = cb.Max() + delta;
    if (horizontal) {
        const float minOffset = vb.Min().x - min.x;
        const float maxOffset = vb.Max().x - max.x;
        if (minOffset < -0.001f) {
            offset.x = minOffset;
        } else if (maxOffset > 0.001f) {
            offset.x = maxOffset;
        }
    }
    if (vertical) {
        const float minOffset = vb.Min().y - min.y;
        const float maxOffset = vb.Max().y - max.y;
        if (maxOffset > 0.001f) {
            offset.y = maxOffset;
        } else if (minOffset < -0.001f) {
            offset.y = minOffset;
        }
    }
    return offset;
}

Vec2 ScrollRect::ContentPosition() const {
    const Node* c = content.Get();
    return c ? c->anchoredPosition : Vec2{};
}

// An axis that may not scroll keeps its coordinate whatever the caller passes. SetNormalizedAxis
// writes the node directly and does not go through this rule.
void ScrollRect::SetContentAnchored(Vec2 position) {
    Node* c = content.Get();
    if (!c) return;
    if (!horizontal) position.x = c->anchoredPosition.x;
    if (!vertical) position.y = c->anchoredPosition.y;
    c->anchoredPosition = position;
}

// Ends a running glide, whose callback then gets no final 1. Only Clamped limits the position
// here; an Elastic content set past its edge is drawn back by LateUpdate.
void ScrollRect::SetContentPosition(Vec2 anchoredPosition) {
    animating_ = false;
    velocity_ = {};
    if (movementType == ScrollMovementType::Clamped)
        anchoredPosition += CalculateOffset(anchoredPosition - ContentPosition());
    SetContentAnchored(anchoredPosition);
}

void ScrollRect::StopMovement() {
    velocity_ = {};
    animating_ = false;
    animProgress_ = nullptr;
}

// 0 is the left or bottom end, 1 the right or top. Content 1000 high in a view of 300 hides 700;
// with the tops aligned its lower edge is 700 below the view's, giving 1. Nothing hidden leaves no
// range to divide by, so the answer is just 0 or 1.
Vec2 ScrollRect::NormalizedPosition() const {
    const Rect cb = ContentBounds();
    const Rect vb = ViewBounds();
    Vec2 out;
    for (int axis = 0; axis < 2; ++axis) {
        const float hidden = Of(cb.Size(), axis) - Of(vb.Size(), axis);
        if (hidden <= 0.001f) {
            On(out, axis) = Of(vb.Min(), axis) > Of(cb.Min(), axis) ? 1.0f : 0.0f;
        } else {
            On(out, axis) = (Of(vb.Min(), axis) - Of(cb.Min(), axis)) / hidden;
        }
    }
    return out;
}

// Solves NormalizedPosition for the content's lower edge and shifts by the difference. The value
// is not limited to 0..1. Differences up to 0.01 are skipped, which also leaves the velocity as it
// was.
void ScrollRect::SetNormalizedAxis(float value, int axis) {
    Node* c = content.Get();
    if (!c) return;
    animating_ = false;
    const Rect cb = ContentBounds();
    const Rect vb = ViewBounds();
    const float hidden = Of(cb.Size(), axis) - Of(vb.Size(), axis);
    const float wantedMin = Of(vb.Min(), axis) - value * hidden;
    Vec2 position = c->anchoredPosition;
    const float next = Of(position, axis) + wantedMin - Of(cb.Min(), axis);
    if (std::fabs(Of(position, axis) - next) > 0.01f) {
        On(position, axis) = next;
        c->anchoredPosition = position;
        On(velocity_, axis) = 0.0f;
    }
}

void ScrollRect::SetNormalizedPosition(Vec2 position) {
    SetNormalizedAxis(position.x, 0);
    SetNormalizedAxis(position.y, 1);
}

void ScrollRect::SetHorizontalNormalizedPosition(float x) {
    SetNormalizedAxis(x, 0);
}

void ScrollRect::SetVerticalNormalizedPosition(float y) {
    SetNormalizedAxis(y, 1);
}

void ScrollRect::AnimateTo(Vec2 anchoredPosition, float duration,
                           std::function<void(float)> onProgress) {
    // The old velocity must go, or it would carry on once the glide ends.
    velocity_ = {};
    // LateUpdate divides by the duration, so zero or less is handled as a jump. The callback runs
    // last because it may start another glide.
    if (duration <= 0.0f) {
        animating_ = false;
        animProgress_ = nullptr;
        SetContentAnchored(anchoredPosition);
        if (onProgress) onProgress(1.0f);
        return;
    }
    animProgress_ = std::move(onProgress);
    animating_ = true;
    animFrom_ = ContentPosition();
    // Not checked against the edges: the caller picks a target within range.
    animTo_ = anchoredPosition;
    animTime_ = 0.0f;
    animDuration_ = duration;
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData&) {
    StopMovement();  // a touch stops the glide
}

void ScrollRect::OnBeginDrag(PointerEventData& data) {
    if (!content) return;
    animating_ = false;
    // Taken in the viewport's space, which stays put while the content moves under the pointer.
    pointerStartLocal_ = ViewportNode()->InverseTransformPoint(data.position);
    contentStartPosition_ = ContentPosition();
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& data) {
    if (!dragging_ || !content) return;
    const Vec2 local = ViewportNode()->InverseTransformPoint(data.position);
    // Worked out from the start of the drag rather than from the last event, so after a pull past
    // the edge the content meets the pointer again on the way back.
    Vec2 position = contentStartPosition_ + (local - pointerStartLocal_);
    const Vec2 offset = CalculateOffset(position - ContentPosition());
    // Adding the offset puts the content exactly on the edge, which is the Clamped result. Elastic
    // then gives back a damped part: 200 past the edge in a view of 1000 ends about 99 past it.
    position += offset;
    if (movementType == ScrollMovementType::Elastic) {
        const Rect vb = ViewBounds();
        if (offset.x != 0.0f) position.x -= RubberDelta(offset.x, vb.width);
        if (offset.y != 0.0f) position.y -= RubberDelta(offset.y, vb.height);
    }
    SetContentAnchored(position);
}

void ScrollRect::OnEndDrag(PointerEventData&) {
    // The velocity stays, and LateUpdate lets the content coast with it.
    dragging_ = false;
}

void ScrollRect::OnScroll(PointerEventData& data) {
    if (!content) return;
    animating_ = false;
    Vec2 delta = data.scrollDelta;
    delta.y *= -1.0f;  // the wheel away from the user shows what lies above
    if (vertical && !horizontal) {
        // On a single-axis scroller the stronger wheel direction drives the free axis, so a
        // sideways wheel also scrolls a vertical list.
        if (std::fabs(delta.x) > std::fabs(delta.y)) delta.y = delta.x;
        delta.x = 0.0f;
    }
    if (horizontal && !vertical) {
        if (std::fabs(delta.y) > std::fabs(delta.x)) delta.x = delta.y;
        delta.y = 0.0f;
    }
    Vec2 position = ContentPosition() + delta * scrollSensitivity;
    if (movementType == ScrollMovementType::Clamped)
        position += CalculateOffset(position - ContentPosition());
    SetContentAnchored(position);
    // Makes the spring in the coming LateUpdate three times slower, so it does not fight the wheel
    // as hard.
    scrolling_ = true;
}

void ScrollRect::OnEnable() {
    // Takes the present layout as the baseline, so being enabled does not by itself count as
    // movement.
    prevPosition_ = ContentPosition();
    prevContentBounds_ = ContentBounds();
    prevViewBounds_ = ViewBounds();
}

void ScrollRect::OnDisable() {
    dragging_ = false;
    scrolling_ = false;
    StopMovement();
}

void ScrollRect::LateUpdate() {
    if (!content) return;
    const float dt = Time::UnscaledDeltaTime();
    if (animating_) {
        animTime_ += dt;
        const float t = Clamp01(animTime_ / animDuration_);
        // Cubic ease-out, fast at first and slow at the end: halfway through the time, 1 - 0.125 =
        // 87.5 % of the way is done.
        const float eased = 1.0f - (1.0f - t) * (1.0f - t) * (1.0f - t);
        SetContentAnchored(LerpUnclamped(animFrom_, animTo_, eased));
        // Cleared before the listeners and the callback run, so they see the glide as finished and
        // may start the next one.
        if (t >= 1.0f) animating_ = false;
        Ref<ScrollRect> self(this);
        NotifyIfMoved();
        if (!self) return;
        // Tested only after the notification, since a listener may have called StopMovement and
        // dropped the callback.
        if (animProgress_) {
            // A copy: the callback may start the next glide.
            auto progress = t >= 1.0f ? std::move(animProgress_) : animProgress_;
            progress(t);
        }
        return;
    }
    // A frame without time has no speed to measure; the division by dt below relies on this check.
    if (dt > 0.0f) {
        const Vec2 offset = CalculateOffset({});
        if (!dragging_ && (offset != Vec2{} || velocity_ != Vec2{})) {
            Vec2 position = ContentPosition();
            for (int axis = 0; axis < 2; ++axis) {
                float& v = On(velocity_, axis);
                if (movementType == ScrollMovementType::Elastic && Of(offset, axis) != 0.0f) {
                    const float smooth = scrolling_ ? elasticity * 3.0f : elasticity;
                    float& p = On(position, axis);
                    p = SmoothDamp(p, p + Of(offset, axis), v, smooth, dt);
                    if (std::fabs(v) < 1.0f) v = 0.0f;
                } else if (inertia) {
                    // Raising the rate to dt makes the slowdown independent of the frame rate: at
                    // a rate of 0.25, half a second leaves half the speed, in however many frames.
                    // Below 1 unit per second the axis stops.
                    v *= std::pow(decelerationRate, dt);
                    if (std::fabs(v) < 1.0f) v = 0.0f;
                    On(position, axis) += v * dt;
                } else {
                    v = 0.0f;
                }
            }
            if (movementType == ScrollMovementType::Clamped)
                position += CalculateOffset(position - ContentPosition());
            SetContentAnchored(position);
        }
        if (dragging_ && inertia) {
            // Needs prevPosition_ from the frame before, so it must come ahead of NotifyIfMoved.
            // Blending in only part of the new speed (a fifth at dt 0.02) keeps one jerky frame
            // from deciding the throw.
            const Vec2 moved = (ContentPosition() - prevPosition_) / dt;
            velocity_ = Lerp(velocity_, moved, dt * 10.0f);
        }
    }
    NotifyIfMoved();
    scrolling_ = false;
}

void ScrollRect::NotifyIfMoved() {
    const Vec2 position = ContentPosition();
    const Rect cb = ContentBounds();
    const Rect vb = ViewBounds();
    // The bounds count too, so a resized content or view notifies even when the position is
    // unchanged.
    if (position == prevPosition_ && cb == prevContentBounds_ && vb == prevViewBounds_) return;
    // Stored before the event, so content moved by a listener shows up as a new change at the next
    // check.
    prevPosition_ = position;
    prevContentBounds_ = cb;
    prevViewBounds_ = vb;
    onValueChanged.Invoke(NormalizedPosition());
}

void ScrollRect::DescribeFields(engine::FieldTable<ScrollRect>& f) {
    f.Ref("content", &ScrollRect::content);
    f.Ref("viewport", &ScrollRect::viewport);
    f.Bool("horizontal", &ScrollRect::horizontal);
    f.Bool("vertical", &ScrollRect::vertical);
    f.Field("movementType", &ScrollRect::movementType);
    f.Float("elasticity", &ScrollRect::elasticity);
    f.Bool("inertia", &ScrollRect::inertia);
    f.Float("decelerationRate", &ScrollRect::decelerationRate);
    f.Float("scrollSensitivity", &ScrollRect::scrollSensitivity);
    f.Event("onValueChanged", &ScrollRect::onValueChanged);
}

}  // namespace engine
