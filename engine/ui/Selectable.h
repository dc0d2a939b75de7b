#pragma once
// Selectable: the base of the interactive widgets. It tracks hover and press from the pointer
// events and tints a target graphic by state: disabled (not interactable) over pressed over
// highlighted (hovered) over normal. The tint follows `interactable` even when it is assigned
// directly, since the state is re-applied after every frame's updates.

#include "engine/assets/FieldTableFwd.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/WidgetTargets.h"

namespace engine {

enum class SelectableTransition { None, ColorTint };

class Selectable : public Behaviour,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
  public:
    // The fields and methods its templates may set and bind.
    static void DescribeFields(engine::FieldTable<Selectable>& f);
    enum class State { Normal, Highlighted, Pressed, Disabled };

    // --- Authoring fields ---
    bool interactable = true;
    SelectableTransition transition = SelectableTransition::ColorTint;
    Ref<ITintTarget> targetGraphic;  // the first ITintTarget on its own node when unset
    Color normalColor{1.0f, 1.0f, 1.0f, 1.0f};
    Color highlightedColor{0.96f, 0.96f, 0.96f, 1.0f};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};

    // Interactable, active and enabled, and no interaction group above says no.
    bool IsInteractable() const;
    void SetInteractable(bool value);
    State CurrentState() const;
    bool IsPointerInside() const { return hovered_; }
    bool IsPointerDown() const { return pressed_; }

    void OnPointerDown(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;
    void OnPointerEnter(PointerEventData& data) override;
    void OnPointerExit(PointerEventData& data) override;

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    void ApplyTransition();

  private:
    bool hovered_ = false;
    bool pressed_ = false;
};

}  // namespace engine
