#pragma once
// AdsModule: forwards every ad request to the native side. In TV mode it also runs the house ads:
// the loader fetches an ad when the module is ready and after each showing, and the house-ad
// dialog (HouseAdScreens) shows it.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "client/BaseModule.h"
#include "client/NativeDelegate.h"
#include "client/TarnAds.h"
#include "engine/core/Math.h"
#include "json/JObject.h"

namespace engine {
class Node;
}

namespace gameclient {

class AdsModule : public BaseModule {
  public:
    // What a camera does to a world point for the native-ad rectangle: world to viewport
    // (0..1, origin bottom left). Empty: no camera, corners are divided by the screen size.
    using WorldToViewport = std::function<engine::Vec2(engine::Vec2 world)>;

    void Init(std::function<void()> onDone) override;  // onDone first, then the native initAds
    void Ready() override;
    void Destroy() override {}

    bool IsVideoReady(const std::string& placement);
    void ShowVideo(const std::string& placement, NativeCallback start, NativeCallback finish);
    void ShowInter(const std::string& placement, NativeCallback start, NativeCallback finish);
    void ShowBanner(const std::string& placement, NativeCallback start, NativeCallback finish,
                    bool isTop);
    void HideBanner();
    // A missing rectangle is logged and nothing is sent.
    void ShowNative(const engine::Node* rect, const WorldToViewport& camera,
                    const std::string& placement);
    void HideNative();
    void ShowFloat(const engine::Node* rect, const WorldToViewport& camera,
                   const std::string& placement);
    void HideFloat();
    void ShowBox(const engine::Node* rect, const WorldToViewport& camera,
                 const std::string& placement);
    void HideBox();
    // "left|top|width|height" of the rect as fractions of the screen, top measured from above.
    static std::string GetCornerInfo(const engine::Node& rect, const WorldToViewport& camera);
    void UpdateAdsConfig();  // sends {"IsRemoveAds": IsRemoveAds}

    // --- house ads (TV mode) ---
    // The hide window allows house ads now (false outside TV mode or without an ad address).
    bool IsTarnAdReady();
    std::optional<kitbase::json::JObject> TarnAdInfo();  // the current ad's record
    std::shared_ptr<gameclient::TarnAdInfo> CurrentTarnAd() const;
    // TV mode only: the current ad when it is not rewarded yet, else a new one fetched first
    // (a failed fetch shows its reason and answers false).
    void ShowTarnAd(std::function<void(bool)> onReward);
    void CloseTarnAd();  // fetches the next ad
    TarnAds* HouseAds() const { return tarnAds_.get(); }

    bool IsRemoveAds = false;

  private:
    std::unique_ptr<TarnAds> tarnAds_;  // TV mode only
};

}  // namespace gameclient
