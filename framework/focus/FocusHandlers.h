#pragma once
// The handlers of the Back, Menu and Home keys: each joins its list of the FocusManager while
// enabled, and the last one enabled takes the key by clicking its own node. A shield keeps
// Back away from screens below the topmost focus root. EnableOnFocusable and
// DisableOnFocusable show their node only with focus navigation on / off.

#include "engine/assets/FieldTableFwd.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "framework/focus/FocusRoot.h"

namespace kitbase::focus {

// Clicks the node's own click handler as a pointer would; false when it has none.
bool ClickNode(engine::Node* node);

class FocusCancelItem : public engine::Behaviour {
  public:
    engine::Ref<FocusRoot> Root;  // found from the parents two frames after enabling

    static void DescribeFields(engine::FieldTable<FocusCancelItem>& f);

    void OnBackDown() {}
    void OnBackUp();

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    engine::Routine FindRootLater();
};

class FocusShieldCancelItem : public engine::Behaviour {
  protected:
    void OnEnable() override;
    void OnDisable() override;
};

class FocusMenuItem : public engine::Behaviour {
  public:
    void OnMenu();

  protected:
    void OnEnable() override;
    void OnDisable() override;
};

class FocusHomeItem : public engine::Behaviour {
  public:
    void OnHome();

  protected:
    void OnEnable() override;
    void OnDisable() override;
};

class EnableOnFocusable : public engine::Behaviour {
  protected:
    void OnEnable() override;
};

class DisableOnFocusable : public engine::Behaviour {
  protected:
    void OnEnable() override;
};

}  // namespace kitbase::focus
