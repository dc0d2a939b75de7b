/*
 * Ties an ad of the chosen kind to the stack's callbacks: show and resume lead to ShowAds, pause
 * and close to HideAds, each after the base class has run. Both helpers look up the ads module
 * anew and do nothing without one.
 */
#include "game/screens/ads/NativeAds.h"

#include "client/AdsModule.h"
#include "client/Client.h"
#include "engine/assets/FieldTable.h"

namespace ui {

namespace {

gameclient::AdsModule* Ads() {
    gameclient::Client* client = gameclient::Client::Ins();
    return client ? client->Ads : nullptr;
}

}  // namespace

void NativeAds::OnUIShow(const kitbase::ui::UIArgs& args) {
    UIBehaviour::OnUIShow(args);
    ShowAds();
}

void NativeAds::OnUIResume(bool fromCover) {
    UIBehaviour::OnUIResume(fromCover);
    ShowAds();
}

// The ad goes whatever caused the pause; cover only matters to the base class.
void NativeAds::OnUIPause(bool cover) {
    UIBehaviour::OnUIPause(cover);
    HideAds();
}

void NativeAds::OnUIClose() {
    UIBehaviour::OnUIClose();
    HideAds();
}

void NativeAds::ShowAds() {
    gameclient::AdsModule* ads = Ads();
    if (!ads) return;
    // The UI has one camera: the canvas maps straight onto the screen.
    switch (adsType) {
        case NativeAdsType::Native:
            ads->ShowNative(rect.Get(), {}, "");
            break;
        case NativeAdsType::Float:
            ads->ShowFloat(rect.Get(), {}, "");
            break;
    }
}

void NativeAds::HideAds() {
    gameclient::AdsModule* ads = Ads();
    if (!ads) return;
    // Hides by the current adsType, so the type must not change while an ad is up, or the other
    // kind would be hidden.
    switch (adsType) {
        case NativeAdsType::Native:
            ads->HideNative();
            break;
        case NativeAdsType::Float:
            ads->HideFloat();
            break;
    }
}

void NativeAds::DescribeFields(engine::FieldTable<NativeAds>& f) {
    f.Enum("adsType", &NativeAds::adsType,
           {{"Native", NativeAdsType::Native}, {"Float", NativeAdsType::Float}});
    f.Ref("rect", &NativeAds::rect);
}

}  // namespace ui
