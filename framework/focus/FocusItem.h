#pragma once
// FocusItem: makes one control focusable. Two frames after it is enabled it registers under its
// FocusRoot with the FocusManager; it says whether it can take focus (IsActive), gives the
// point distances are measured from, finds its neighbour in a direction (an explicit one, else
// the direction search) and turns the OK key into a click on its node.

#include <functional>
#include <string>
#include <vector>

#include "engine/assets/FieldTable.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "framework/focus/FocusRoot.h"

namespace engine {
class Node;
}

namespace kitbase::focus {

class FocusItem : public engine::Behaviour {
  public:
    bool ForceFirstFocus = false;
    bool FirstFocus = false;
    bool TraceFirstFocus = false;
    engine::Ref<FocusRoot> Root;
    engine::Ref<engine::Node> Target;
    engine::Vec2 OffsetPos;
    engine::Ref<engine::Node> ForceFocusPos;
    bool IsShowEffect = true;
    bool UseLerpEffect = true;
    bool IgnoreAlpha = false;
    float DisWeight = 1.0f;
    float AngleWeight = 1.0f;
    float RootWeight = 0.0f;
    float Dot = 0.2f;
    bool DisableLeft = false;
    bool DisableRight = false;
    bool DisableUp = false;
    bool DisableDown = false;
    engine::Ref<FocusItem> Left;
    engine::Ref<FocusItem> Right;
    engine::Ref<FocusItem> Up;
    engine::Ref<FocusItem> Down;
    std::function<void()> OnLoseFocus;
    std::function<void()> OnGetFocus;

    // The fields of a FocusItem in templates, for it and its kinds.
    template <class T>
    static void DescribeFields(engine::FieldTable<T>& f);

    virtual bool IsActive() const;
    void SetIsActive(bool active) { isActive = active; }
    // The middle of its rect (or of ForceFocusPos unless ignorePos) plus OffsetPos, in world
    // units.
    virtual engine::Vec2 GetFocusPos(bool ignorePos) const;
    // The item the focus moves to from here; this item when it stays.
    virtual FocusItem* Get(FocusDirType dir, const std::vector<FocusItem*>* list);
    virtual FocusItem* Search(engine::Vec2 dir, const std::vector<FocusItem*>& list);
    virtual void FindRoot();

    virtual void OnPointerDown() {}
    virtual void OnPointerUp() { DoPointerClick(); }
    virtual void DoPointerClick();
    virtual void OnFocused();
    virtual void OnLostFocuse();

    // Root name + grandparent name + parent name + own name (empty names for missing ones).
    std::string EncodeString() const;

    bool IsRegistering() const { return registering_; }

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void TakeFirstFocus();
    void ReleaseFirstFocus();
    // Clicks its node as a pointer would (the node's own click handler only).
    void SendClick();
    static engine::Vec2 DirectionVector(FocusDirType dir);
    engine::Ref<FocusItem>& Neighbour(FocusDirType dir);
    bool Disabled(FocusDirType dir) const;

    bool isActive = true;

  private:
    engine::Routine Registration();
    void StartRegistration();

    bool registering_ = false;
    int sceneLoadedId_ = 0;
};

template <class T>
void FocusItem::DescribeFields(engine::FieldTable<T>& f) {
    f.Bool("ForceFirstFocus", &T::ForceFirstFocus);
    f.Bool("FirstFocus", &T::FirstFocus);
    f.Bool("TraceFirstFocus", &T::TraceFirstFocus);
    f.Ref("Root", &T::Root);
    f.Ref("Target", &T::Target);
    f.Vec2("OffsetPos", &T::OffsetPos);
    f.Ref("ForceFocusPos", &T::ForceFocusPos);
    f.Bool("IsShowEffect", &T::IsShowEffect);
    f.Bool("UseLerpEffect", &T::UseLerpEffect);
    f.Bool("IgnoreAlpha", &T::IgnoreAlpha);
    f.Float("DisWeight", &T::DisWeight);
    f.Float("AngleWeight", &T::AngleWeight);
    f.Float("RootWeight", &T::RootWeight);
    f.Float("Dot", &T::Dot);
    f.Bool("DisableLeft", &T::DisableLeft);
    f.Bool("DisableRight", &T::DisableRight);
    f.Bool("DisableUp", &T::DisableUp);
    f.Bool("DisableDown", &T::DisableDown);
    f.Ref("Left", &T::Left);
    f.Ref("Right", &T::Right);
    f.Ref("Up", &T::Up);
    f.Ref("Down", &T::Down);
}

}  // namespace kitbase::focus
