#pragma once
// SingleUiBehaviour<T>: a view of which the shown instance is reached through T::Ins(). Another
// instance closing leaves it set; it reads null once the instance is destroyed.

#include "engine/core/Ref.h"
#include "framework/ui/stack/UIBehaviour.h"

namespace kitbase::ui {

template <class T>
class SingleUiBehaviour : public UIBehaviour {
  public:
    static T* Ins() { return ins_.Get(); }

    // Subclasses that override these call the base.
    void OnUIShow(const UIArgs& args) override {
        ins_ = engine::Ref<T>(static_cast<T*>(this));
        UIBehaviour::OnUIShow(args);
    }
    void OnUIClose() override {
        UIBehaviour::OnUIClose();
        if (ins_.Get() == static_cast<T*>(this)) ins_.Reset();
    }

  private:
    static inline engine::Ref<T> ins_;
};

}  // namespace kitbase::ui
