#pragma once
// Slider: a value between minValue and maxValue (whole numbers optional), shown by stretching
// the fill rect's anchors and moving the handle rect's anchors inside their parents, and set by
// pressing or dragging along the handle's (else the fill's) parent rect. A press on the handle
// keeps the grab point, elsewhere the handle jumps to the pointer. onValueChanged runs only on
// a real change.

#include "engine/assets/FieldTableFwd.h"
#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class Node;

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

class Slider : public Selectable, public IInitializePotentialDragHandler, public IDragHandler {
  public:
    // The fields and methods its templates may set and bind.
    static void DescribeFields(engine::FieldTable<Slider>& f);
    // --- Authoring fields (at run time use SetValue / SetRange / Refresh) ---
    Ref<Node> fillRect;
    Ref<Node> handleRect;
    SliderDirection direction = SliderDirection::LeftToRight;
    float minValue = 0.0f;
    float maxValue = 1.0f;
    bool wholeNumbers = false;
    float value = 0.0f;
    UIEvent<float> onValueChanged;

    float Value() const;  // clamped (and rounded with wholeNumbers)
    void SetValue(float v) { Set(v, true); }
    void SetValueWithoutNotify(float v) { Set(v, false); }
    float NormalizedValue() const;  // 0..1 between min and max
    void SetNormalizedValue(float normalized);
    void SetRange(float min, float max);  // re-clamps the value (notifies if it changes)
    void Refresh();                       // re-applies the value to the rects

    void OnPointerDown(PointerEventData& data) override;
    void OnInitializePotentialDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;

  protected:
    void OnEnable() override;

  private:
    float ClampValue(float v) const;
    void Set(float v, bool notify);
    void UpdateVisuals();
    void UpdateFromPointer(Vec2 canvasPoint);
    int Axis() const;
    bool Reversed() const;
    Node* ClickRect() const;

    Vec2 grabOffset_;  // pointer minus handle centre at press time, in the click rect's space
};

}  // namespace engine
