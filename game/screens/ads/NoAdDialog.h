#pragma once
// NoAdDialog: offers a remove-ads period for a watched video.

#include "engine/assets/FieldTableFwd.h"
#include "framework/ui/stack/UIBehaviour.h"

namespace ui {

class NoAdDialog : public kitbase::ui::UIBehaviour {
  public:
    // The fields and methods its templates may set and bind.
    static void DescribeFields(engine::FieldTable<NoAdDialog>& f);
    static constexpr const char* kPath = "UI/NoAdDialog";

    static void Show();  // over the menu stack, dimmed
    void OnClick();      // the watch button
    void Close();        // the close button: this dialog's group
};

}  // namespace ui
