/*
 * Keeps a number within a range and mirrors it into the anchors of two rects. SetValue, SetRange
 * and pointer input all reach Set, which clamps, stores, moves the rects and then notifies. A
 * press records the grab offset that later drags subtract, so OnDrag relies on the OnPointerDown
 * before it.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/FieldTable.h"
#include "engine/core/Node.h"

namespace engine {
namespace {

// Returns a reference so that a single axis can be assigned; Of reads by value and so also takes
// temporaries.
float& On(Vec2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}
float Of(Vec2 v, int axis) {
    return axis == 0 ? v.x : v.y;
}

}  // namespace

float Slider::ClampValue(float v) const {
    // The bounds are sorted because std::clamp requires low <= high; a range given as 10 to 0
    // still clamps to 0..10.
    v = std::clamp(v, std::min(minValue, maxValue), std::max(minValue, maxValue));
    return wholeNumbers ? std::round(v) : v;
}

float Slider::Value() const {
    return ClampValue(value);
}

float Slider::NormalizedValue() const {
    // An empty range would divide by zero below. A backward range works, as the signs cancel: min
    // 10, max 0, value 7.5 gives -2.5 / -10 = 0.25.
    if (minValue == maxValue) return 0.0f;
    return Clamp01((Value() - minValue) / (maxValue - minValue));
}

void Slider::SetNormalizedValue(float normalized) {
    SetValue(LerpUnclamped(minValue, maxValue, Clamp01(normalized)));
}

void Slider::SetRange(float min, float max) {
    minValue = min;
    maxValue = max;
    // Set moves the rects even when the value stays the same, which a new range needs: 5 sits at
    // 0.5 in 0..10 but at 0.25 in 0..20.
    SetValue(value);
    UpdateVisuals();
}

void Slider::Refresh() {
    // Brings a directly assigned value into range without telling listeners.
    Set(value, false);
    UpdateVisuals();
}

void Slider::Set(float v, bool notify) {
    const float clamped = ClampValue(v);
    const bool changed = clamped != value;
    value = clamped;
    UpdateVisuals();
    // Runs last, so a listener that reads or sets the slider finds the value and the rects already
    // settled.
    if (changed && notify) onValueChanged.Invoke(clamped);
}

int Slider::Axis() const {
    return direction == SliderDirection::LeftToRight || direction == SliderDirection::RightToLeft
               ? 0
               : 1;
}

bool Slider::Reversed() const {
    return direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
}

Node* Slider::ClickRect() const {
    // The parent is used because anchors are fractions of the parent's rect, so a pointer's
    // fraction along it is directly the handle's anchor.
    if (Node* h = handleRect.Get(); h && h->Parent()) return h->Parent();
    if (Node* f = fillRect.Get(); f && f->Parent()) return f->Parent();
    return nullptr;
}

void Slider::UpdateVisuals() {
    const int axis = Axis();
    const float n = NormalizedValue();
    if (Node* fill = fillRect.Get()) {
        Vec2 min{0.0f, 0.0f};
        Vec2 max{1.0f, 1.0f};
        if (Reversed()) {
            // A reversed fill grows from the far edge: n = 0.25 spans 0.75..1 instead of 0..0.25.
            On(min, axis) = 1.0f - n;
        } else {
            On(max, axis) = n;
        }
        fill->anchorMin = min;
        fill->anchorMax = max;
    }
    if (Node* handle = handleRect.Get()) {
        Vec2 min{0.0f, 0.0f};
        Vec2 max{1.0f, 1.0f};
        // Equal anchors on the slide axis pin the handle to one point; on the other axis it spans
        // the whole parent.
        On(min, axis) = On(max, axis) = Reversed() ? 1.0f - n : n;
        handle->anchorMin = min;
        handle->anchorMax = max;
    }
}

void Slider::UpdateFromPointer(Vec2 canvasPoint) {
    Node* area = ClickRect();
    if (!area) return;
    const int axis = Axis();
    const Rect r = area->GetRect();
    const float size = Of(r.Size(), axis);
    // A rect without extent has no usable fraction and would divide by zero, so the value is left
    // alone.
    if (size <= 0.0f) return;
    const Vec2 local = area->InverseTransformPoint(canvasPoint) - grabOffset_;
    // With a rect starting at -100 and 200 long, local 50 gives (50 + 100) / 200 = 0.75, or 0.25
    // when reversed.
    float t = Clamp01((Of(local, axis) - Of(r.Min(), axis)) / size);
    if (Reversed()) t = 1.0f - t;
    SetNormalizedValue(t);
}

void Slider::OnPointerDown(PointerEventData& data) {
    Ref<Slider> self(this);
    Selectable::OnPointerDown(data);
    // The base handler runs first, so the press is tracked even when not interactable. self is
    // tested after it so that nothing below touches a slider destroyed meanwhile.
    if (!self || !IsInteractable()) return;
    // An offset left from an earlier press on the handle would otherwise shift this jump.
    grabOffset_ = {};
    Node* handle = handleRect.Get();
    Node* area = ClickRect();
    if (handle && area &&
        handle->GetRect().Contains(handle->InverseTransformPoint(data.position))) {
        // Both points are converted to the area's space, where UpdateFromPointer subtracts the
        // offset. The press itself leaves the value unchanged; only a drag moves it.
        const Vec2 centre = handle->TransformPoint(handle->GetRect().Center());
        grabOffset_ =
            area->InverseTransformPoint(data.position) - area->InverseTransformPoint(centre);
        return;
    }
    UpdateFromPointer(data.position);
}

void Slider::OnInitializePotentialDrag(PointerEventData& data) {
    data.useDragThreshold = false;
}

void Slider::OnDrag(PointerEventData& data) {
    if (IsInteractable()) UpdateFromPointer(data.position);
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    // An authored value out of range is corrected here without an event.
    value = ClampValue(value);
    UpdateVisuals();
}

void Slider::DescribeFields(engine::FieldTable<Slider>& f) {
    f.Inherit(&Selectable::DescribeFields);
    f.Ref("fillRect", &Slider::fillRect);
    f.Ref("handleRect", &Slider::handleRect);
    f.Field("direction", &Slider::direction);
    f.Float("minValue", &Slider::minValue);
    f.Float("maxValue", &Slider::maxValue);
    f.Bool("wholeNumbers", &Slider::wholeNumbers);
    f.Float("value", &Slider::value);
    f.Event("onValueChanged", &Slider::onValueChanged);
}

}  // namespace engine
