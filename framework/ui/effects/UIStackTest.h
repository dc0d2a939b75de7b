#pragma once
// UIStackTest: the view stack of the test scene, holding the two templates ActivePanelDialog
// shows (a black backdrop and the dialog). The scene's one instance is reached statically.

#include "engine/assets/FieldTableFwd.h"
#include "engine/core/Ref.h"
#include "framework/ui/stack/UIStack.h"

namespace kitbase::ui {

class UIStackTest : public UIStack {
  public:
    Prefab Black;
    Prefab Dialog;

    static void DescribeFields(engine::FieldTable<UIStackTest>& f);
    static UIStackTest* Ins() { return instance_.Get(); }

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    static inline engine::Ref<UIStackTest> instance_;
};

}  // namespace kitbase::ui
