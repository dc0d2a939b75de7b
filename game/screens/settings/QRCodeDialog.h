#pragma once
// QRCodeDialog: a QR code of a text (a page for the player's phone), black on white. A text too
// long for a QR code shows an empty picture.

#include <string>

#include "engine/assets/FieldTableFwd.h"
#include "engine/core/Ref.h"
#include "engine/ui/RawImage.h"
#include "framework/ui/stack/IUIStackBehaviour.h"
#include "game/screens/settings/InfoDialog.h"

namespace ui {

class QRCodeDialog : public InfoDialog, public kitbase::ui::IUIShowArgs {
  public:
    // The fields and methods its templates may set and bind.
    static void DescribeFields(engine::FieldTable<QRCodeDialog>& f);
    static constexpr const char* ITEM_NAME = "UI/QRCodeDialog";

    engine::Ref<engine::RawImage> imgQRCode;

    // False when the dialog could not open.
    static bool Show(const std::string& url);
    const std::string& Text() const { return text_; }

    void OnCloseClick();
    void OnUIShowArgs(const kitbase::ui::UIArgs& args) override;

  private:
    std::string text_;
};

}  // namespace ui
