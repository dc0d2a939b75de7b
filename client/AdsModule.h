#pragma once
// AdsModule: forwards every ad request to the native side. In TV mode the house-ad calls answer
// "not available": this client has no house-ad loader.

#include <functional>
#include <optional>
#include <string>

#include "client/BaseModule.h"
#include "client/NativeDelegate.h"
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
    bool IsTarnAdReady();
    std::optional<kitbase::json::JObject> TarnAdInfo();
    void ShowTarnAd(std::function<void(bool)> onReward);
    void CloseTarnAd();

    bool IsRemoveAds = false;
};

}  // namespace gameclient
