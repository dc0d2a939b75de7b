/*
 * Show packs the text into the UI arguments; OnUIShowArgs unpacks it, keeps it in text_ and draws
 * it as a texture on the image.
 */
#include "game/screens/settings/QRCodeDialog.h"

#include "engine/assets/FieldTable.h"
#include "engine/render/QrCode.h"

namespace ui {

bool QRCodeDialog::Show(const std::string& url) {
    return Open(ITEM_NAME, kitbase::ui::UIArgs(url)) != nullptr;
}

void QRCodeDialog::OnUIShowArgs(const kitbase::ui::UIArgs& args) {
    // Expects the single string that Show packed.
    auto [url] = args.As<std::string>();
    text_ = url;
    engine::RawImage* image = imgQRCode.Get();
    // text_ is already set here, so Text() answers even when the template has no image.
    if (!image) return;
    std::shared_ptr<engine::Texture> code = engine::QrCode::MakeTexture(text_);
    image->SetTexture(code);
    // Without a code the picture stays away rather than showing a white square.
    image->SetEnabled(code != nullptr);
}

void QRCodeDialog::OnCloseClick() {
    Close();
}

void QRCodeDialog::DescribeFields(engine::FieldTable<QRCodeDialog>& f) {
    f.Ref("imgQRCode", &QRCodeDialog::imgQRCode);
    f.Method("OnCloseClick", &QRCodeDialog::OnCloseClick);
}

}  // namespace ui
