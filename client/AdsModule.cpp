/*
 * Passes ad calls to the client's native module, turning scene rectangles into screen fractions on
 * the way, and in TV mode keeps a TarnAds loader beside it for house ads. Ready creates that
 * loader, ShowTarnAd chooses between the ad it already holds and a new fetch, and CloseTarnAd
 * starts the next fetch. The native calls go through Client::Ins(), so a client with its modules
 * added must exist when they run.
 */
#include "client/AdsModule.h"

#include <charconv>

#include "client/Client.h"
#include "client/HouseAdScreens.h"
#include "client/NativeModule.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"

namespace gameclient {
namespace {

NativeModule& Native() {
    return *Client::Ins()->Native;
}

// Reads the setting afresh on each call and answers false while there is no client or no
// configuration.
bool TVMode() {
    Client* client = Client::Ins();
    return client && client->Config && client->Config->TVMode;
}

// Without a precision, to_chars writes the shortest text that reads back as the same float, with a
// point as decimal mark in any locale: 0.25f gives "0.25". It writes no terminating zero, so the
// string is built from the end pointer.
std::string Number(float v) {
    if (v == 0.0f) v = 0.0f;  // no "-0"
    char buf[32];
    auto end = std::to_chars(buf, buf + sizeof buf, v).ptr;
    return std::string(buf, end);
}

}  // namespace

void AdsModule::Init(std::function<void()> onDone) {
    // No member of this object is used from here on: the client owns the module and may be
    // destroyed inside the call.
    onDone();
    // The whole start-up may have run inside onDone; the client may be gone by now.
    Client* client = Client::Ins();
    if (client && client->Native) client->Native->InitAds();
}

void AdsModule::Ready() {
    // Outside TV mode tarnAds_ stays null, and the house-ad methods test for that.
    if (!TVMode()) return;
    // Made before the address check, so without an address the loader exists but has not run its
    // Init; IsTarnAdReady therefore tests the address as well.
    tarnAds_ = std::make_unique<TarnAds>();
    if (TarnAds::BASE_URL().empty()) {
        engine::Log::Info("[AdModule] TV mode: no house-ad address is set; house ads are off");
        return;
    }
    tarnAds_->Init();
}

bool AdsModule::IsVideoReady(const std::string& placement) {
    return Native().IsVideoAdsReady(placement);
}

void AdsModule::ShowVideo(const std::string& placement, NativeCallback start,
                          NativeCallback finish) {
    Native().ShowVideoAds(placement, std::move(start), std::move(finish));
}

void AdsModule::ShowInter(const std::string& placement, NativeCallback start,
                          NativeCallback finish) {
    Native().ShowInterAds(placement, std::move(start), std::move(finish));
}

void AdsModule::ShowBanner(const std::string& placement, NativeCallback start,
                           NativeCallback finish, bool isTop) {
    Native().ShowBannerAds(placement, std::move(start), std::move(finish), isTop);
}

void AdsModule::HideBanner() {
    Native().HideBannerAds();
}

void AdsModule::ShowNative(const engine::Node* rect, const WorldToViewport& camera,
                           const std::string& placement) {
    if (!rect) {
        engine::Log::Error("[AdModule]:ShowNative Rect is NULL");
        return;
    }
    Native().ShowNativeAds(placement, GetCornerInfo(*rect, camera));
}

void AdsModule::HideNative() {
    Native().HideNativeAds();
}

void AdsModule::ShowFloat(const engine::Node* rect, const WorldToViewport& camera,
                          const std::string& placement) {
    if (!rect) {
        engine::Log::Error("[AdModule]:ShowFloat Rect is NULL");
        return;
    }
    Native().ShowFloatAds(placement, GetCornerInfo(*rect, camera));
}

void AdsModule::HideFloat() {
    Native().HideFloatAds();
}

void AdsModule::ShowBox(const engine::Node* rect, const WorldToViewport& camera,
                        const std::string& placement) {
    if (!rect) {
        engine::Log::Error("[AdModule]:ShowBox Rect is NULL");
        return;
    }
    Native().ShowBoxAds(placement, GetCornerInfo(*rect, camera));
}

void AdsModule::HideBox() {
    Native().HideBoxAds();
}

// Corner 1 is taken as top left and corner 3 as bottom right, with y growing upwards. On an 800 by
// 400 screen without a camera, corners (200, 350) and (600, 250) become (0.25, 0.875) and (0.75,
// 0.625), which gives "0.25|0.125|0.5|0.25". Only the top needs the 1 - y flip; the height is a
// plain difference.
std::string AdsModule::GetCornerInfo(const engine::Node& rect, const WorldToViewport& camera) {
    const auto corners = rect.GetWorldCorners();
    engine::Vec2 topLeft = corners[1];
    engine::Vec2 bottomRight = corners[3];
    if (camera) {
        topLeft = camera(topLeft);
        bottomRight = camera(bottomRight);
    } else {
        // With no camera, world positions are taken to be screen pixels already.
        const engine::Vec2 screen = engine::Engine::ScreenSize();
        topLeft = {topLeft.x / screen.x, topLeft.y / screen.y};
        bottomRight = {bottomRight.x / screen.x, bottomRight.y / screen.y};
    }
    return Number(topLeft.x) + "|" + Number(1.0f - topLeft.y) + "|" +
           Number(bottomRight.x - topLeft.x) + "|" + Number(topLeft.y - bottomRight.y);
}

// Setting IsRemoveAds sends nothing by itself; the native side hears of a change through this
// call.
void AdsModule::UpdateAdsConfig() {
    Native().UpdateAdsConfig(kitbase::json::JObject{{"IsRemoveAds", IsRemoveAds}});
}

bool AdsModule::IsTarnAdReady() {
    if (!tarnAds_ || TarnAds::BASE_URL().empty()) return false;
    return tarnAds_->IsShow();
}

std::optional<kitbase::json::JObject> AdsModule::TarnAdInfo() {
    if (!tarnAds_ || !tarnAds_->AdInfo) return std::nullopt;
    return tarnAds_->AdInfo->ToJson();
}

// The caller shares ownership, so its ad stays alive even if the loader moves on to another.
std::shared_ptr<gameclient::TarnAdInfo> AdsModule::CurrentTarnAd() const {
    return tarnAds_ ? tarnAds_->AdInfo : nullptr;
}

void AdsModule::ShowTarnAd(std::function<void(bool)> onReward) {
    if (!TVMode() || !tarnAds_) return;
    // A held ad that has not been rewarded is shown at once, without a fetch or the waiting
    // screen.
    if (tarnAds_->AdInfo && !tarnAds_->AdInfo->IsRewarded) {
        HouseAdScreens::ShowDialog(std::move(onReward));
        return;
    }
    HouseAdScreens::ShowWait();
    // The callback holds onReward by value and does not capture this, so the answer may arrive
    // after ShowTarnAd has returned.
    tarnAds_->GetAd([onReward](bool ok, const std::shared_ptr<gameclient::TarnAdInfo>&,
                               const std::string& error) {
        HouseAdScreens::HideWait();
        if (ok) {
            HouseAdScreens::ShowDialog(onReward);
            return;
        }
        HouseAdScreens::ShowTip(error);
        if (onReward) onReward(false);
    });
}

void AdsModule::CloseTarnAd() {
    // No callback is passed because no screen waits for this fetch.
    if (TVMode() && tarnAds_) tarnAds_->GetAd(nullptr);
}

}  // namespace gameclient
