#pragma once
// UIBehaviour: the base of screens and dialogs; every stack and pool notification does nothing
// until a subclass overrides it.

#include "engine/core/Behaviour.h"
#include "framework/ui/stack/IUIPoolBehaviour.h"
#include "framework/ui/stack/IUIStackBehaviour.h"

namespace kitbase::ui {

class UIBehaviour : public engine::Behaviour, public IUIPoolBehaviour, public IUIStackBehaviour {
  public:
    void OnUIClose() override {}
    void OnUISpawned() override {}
    void OnUIPause(bool cover) override { (void)cover; }
    void OnUIShow(const UIArgs& args) override { (void)args; }
    void OnUIDespawn() override {}
    void OnUIResume(bool fromCover) override { (void)fromCover; }
};

}  // namespace kitbase::ui
