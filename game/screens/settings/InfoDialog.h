#pragma once
// InfoDialog: the base of the dialogs of the settings family (settings, rate-us, help, QR code,
// house ad). Each is overlaid on the menu stack over a dim layer and closes its own group, once,
// whatever lies above it by then.

#include <string>

#include "framework/ui/stack/UIArgs.h"
#include "framework/ui/stack/UIBehaviour.h"
#include "framework/ui/stack/UIGroup.h"

namespace ui {

class InfoDialog : public kitbase::ui::UIBehaviour {
  public:
    static constexpr const char* kDimLayer = "UI/AlphaBg";

    // The dim layer and the dialog's template over the menu stack; null (logged) without a
    // menu stack or when a template does not load.
    static kitbase::ui::UIGroupPtr Open(const std::string& path,
                                        const kitbase::ui::UIArgs& args = {},
                                        const std::string& dimLayer = kDimLayer);

    void Close();  // this dialog's own group; later calls do nothing
    bool IsClosing() const { return closing_; }

    void OnUIShow(const kitbase::ui::UIArgs& args) override;

  private:
    bool closing_ = false;
};

}  // namespace ui
