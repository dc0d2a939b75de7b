#pragma once
// TarnAdDialog: the house ad of TV mode: the ad's picture, a QR code of its address for the
// player's phone, a caption by kind (install or view) and the reward button. The back button
// shows after 3 s; the reward is claimed at most once per ad; closing fetches the next ad.

#include <functional>
#include <memory>

#include "client/TarnAdInfo.h"
#include "engine/assets/FieldTableFwd.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/RawImage.h"
#include "framework/ui/stack/IUIStackBehaviour.h"
#include "game/screens/settings/InfoDialog.h"

namespace ui {

class TarnAdDialog : public InfoDialog, public kitbase::ui::IUIShowArgs {
  public:
    // The fields and methods its templates may set and bind.
    static void DescribeFields(engine::FieldTable<TarnAdDialog>& f);
    static constexpr const char* kPath = "UI/TarnAdDialog";
    static constexpr const char* kDimLayer = "UI/AlphaBGBlock";
    static constexpr float kBackDelay = 3.0f;  // real seconds before the back button shows
    static constexpr const char* kRewardedTip = "奖励已经领取过啦";

    engine::Ref<engine::RawImage> img;
    engine::Ref<engine::RawImage> QRCode;
    engine::Ref<engine::Node> btnBack;
    engine::Ref<engine::Node> goInstall;
    engine::Ref<engine::Node> goView;
    std::shared_ptr<gameclient::TarnAdInfo> info;
    std::function<void(bool)> onReward;

    // Nothing without a current house ad.
    static void Show(std::function<void(bool)> onReward);
    // Makes the client's house ads open this dialog, tips and the busy indicator.
    static void Install();

    void GetReward();     // the reward button
    void OnCloseClick();  // the back button
    bool IsClaiming() const { return claiming_; }

    void OnUIShowArgs(const kitbase::ui::UIArgs& args) override;
    void OnUIClose() override;

  private:
    void ShowPictures();
    engine::Routine ShowBackBtn();

    bool claiming_ = false;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace ui
