/*
 * Shows the ads module's current house ad and claims its reward. Show passes the reward callback
 * through the UI arguments to OnUIShowArgs, which takes the ad, draws what is loaded and starts
 * the back button's delay. GetReward asks the ad for the reward and reports the answer to that
 * callback; OnUIClose tells the module that the ad is done with.
 */
#include "game/screens/ads/TarnAdDialog.h"

#include <utility>

#include "client/AdsModule.h"
#include "client/Client.h"
#include "client/HouseAdScreens.h"
#include "engine/assets/FieldTable.h"
#include "game/screens/common/CommonTip.h"
#include "game/screens/common/WaitTip.h"

namespace ui {

namespace {

gameclient::AdsModule* Ads() {
    gameclient::Client* client = gameclient::Client::Ins();
    return client ? client->Ads : nullptr;
}

}  // namespace

void TarnAdDialog::Show(std::function<void(bool)> onReward) {
    // Checked before opening, so the dialog does not come up empty.
    gameclient::AdsModule* ads = Ads();
    if (!ads || !ads->CurrentTarnAd()) return;
    // The argument must be a std::function<void(bool)>, the type that OnUIShowArgs unpacks.
    Open(kPath, kitbase::ui::UIArgs(std::move(onReward)), kDimLayer);
}

void TarnAdDialog::Install() {
    auto& screens = gameclient::HouseAdScreens::Set();
    screens.showDialog = [](std::function<void(bool)> onReward) { Show(std::move(onReward)); };
    screens.showTip = [](const std::string& text) { CommonTip::Show(text); };
    screens.showWait = [] { WaitTip::Show(); };
    screens.hideWait = [] { WaitTip::Hide(); };
}

void TarnAdDialog::OnUIShowArgs(const kitbase::ui::UIArgs& args) {
    auto [reward] = args.As<std::function<void(bool)>>();
    onReward = std::move(reward);
    claiming_ = false;
    gameclient::AdsModule* ads = Ads();
    info = ads ? ads->CurrentTarnAd() : nullptr;
    // Without an ad both flags are false and both captions stay hidden.
    const bool install = info && info->ADType == gameclient::TarnAdType::Install;
    const bool view = info && info->ADType == gameclient::TarnAdType::View;
    if (engine::Node* n = goInstall.Get()) n->SetActive(install);
    if (engine::Node* n = goView.Get()) n->SetActive(view);
    // Draws whatever is already there; the load callback below calls it again for the rest.
    ShowPictures();
    if (info) {
        // The picture arrives later; the dialog may have closed by then.
        std::weak_ptr<bool> alive = alive_;
        info->LoadADTextureAysnc([this, alive] {
            if (!alive.expired()) ShowPictures();
        });
    }
    if (engine::Node* back = btnBack.Get()) back->SetActive(false);
    StartRoutine(ShowBackBtn());
}

void TarnAdDialog::ShowPictures() {
    const std::shared_ptr<engine::Texture> picture = info ? info->ADTexture : nullptr;
    const std::shared_ptr<engine::Texture> code = info ? info->QRCodeTexture : nullptr;
    if (engine::RawImage* i = img.Get()) {
        i->SetTexture(picture);
        i->SetEnabled(picture != nullptr);
    }
    if (engine::RawImage* q = QRCode.Get()) {
        q->SetTexture(code);
        q->SetEnabled(code != nullptr);
    }
}

engine::Routine TarnAdDialog::ShowBackBtn() {
    // Waits in real time, so a slowed or stopped game clock does not keep the back button away.
    co_await engine::WaitRealtime(kBackDelay);
    if (engine::Node* back = btnBack.Get()) back->SetActive(true);
}

void TarnAdDialog::GetReward() {
    // A second press is ignored while a claim is under way or the dialog is closing.
    if (!info || claiming_ || IsClosing()) return;
    if (info->IsRewarded) {
        CommonTip::Show(kRewardedTip);
        return;
    }
    // Set before the request, so that even an answer given at once clears it afterwards.
    claiming_ = true;
    std::weak_ptr<bool> alive = alive_;
    // Copied because the dialog may be gone when the answer comes, and the caller must still hear
    // it.
    const std::function<void(bool)> reward = onReward;
    info->GetReward([this, alive, reward](bool granted) {
        // Only this part touches the dialog. A refusal clears the flag and leaves the dialog open
        // for another try; a grant closes it.
        if (!alive.expired()) {
            claiming_ = false;
            if (granted) Close();
        }
        if (reward) reward(granted);
    });
}

void TarnAdDialog::OnCloseClick() {
    Close();
}

void TarnAdDialog::OnUIClose() {
    InfoDialog::OnUIClose();
    if (gameclient::AdsModule* ads = Ads()) ads->CloseTarnAd();
}

void TarnAdDialog::DescribeFields(engine::FieldTable<TarnAdDialog>& f) {
    f.Ref("img", &TarnAdDialog::img);
    f.Ref("QRCode", &TarnAdDialog::QRCode);
    f.Ref("btnBack", &TarnAdDialog::btnBack);
    f.Ref("goInstall", &TarnAdDialog::goInstall);
    f.Ref("goView", &TarnAdDialog::goView);
    f.Method("GetReward", &TarnAdDialog::GetReward);
    f.Method("OnCloseClick", &TarnAdDialog::OnCloseClick);
}

}  // namespace ui
