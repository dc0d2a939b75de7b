#pragma once
// UIMod: a view stack reached by template paths ("UI/AlphaBg"). GetPrefab is the one place
// that turns a path into a template. UIModOf<T> adds the static T::Ins() of a game's stack
// (the menu, tip, guide stacks), cleared when that instance is destroyed.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "framework/ui/stack/UIStack.h"

namespace kitbase::ui {

class UIMod : public UIStack {
  public:
    std::string Current;  // kept for screens that name themselves; the stack never reads it

    // The stack's template overloads stay reachable as UIStack::Overlay / Cover; hiding them
    // here keeps a braced list of paths unambiguous.
    using UIStack::Spawn;

    // Throw UIStackError naming the path when a template does not load.
    virtual UIGroupPtr Overlay(const std::vector<std::string>& names, const UIArgs& args = {});
    virtual engine::Node* Spawn(std::string_view name);  // outside any page (transient tips)
    virtual UIGroupPtr Cover(const std::vector<std::string>& names, bool destroyBefore = false,
                             const UIArgs& args = {});

    // The template at a resource path, or null.
    static Prefab GetPrefab(std::string_view name);

  private:
    static std::vector<Prefab> Load(const std::vector<std::string>& names);
};

template <class T>
class UIModOf : public UIMod {
  public:
    static T* Ins() { return ins_.Get(); }

  protected:
    void Awake() override {
        UIMod::Awake();
        ins_ = engine::Ref<T>(static_cast<T*>(this));
    }
    // A replaced module dying late leaves its successor registered.
    void OnDestroy() override {
        if (ins_.Get() == static_cast<T*>(this)) ins_.Reset();
    }

  private:
    static inline engine::Ref<T> ins_;
};

}  // namespace kitbase::ui
