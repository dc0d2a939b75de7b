/*
 * Holds one house ad, loads its picture and claims its reward. Loading, waiting or not, ends in
 * SetPic, which decodes the picture, makes the QR code and passes the file to the cache.
 * Asynchronous answers hold a weak reference to alive_, which expires with the ad, and touch the
 * ad's fields only while it lives.
 */
#include "client/TarnAdInfo.h"

#include <exception>

#include "client/Client.h"
#include "client/ClientConfig.h"
#include "client/HouseAdScreens.h"
#include "client/NativeModule.h"
#include "client/TarnAds.h"
#include "engine/core/Log.h"
#include "engine/render/QrCode.h"
#include "engine/storage/DataFolder.h"
#include "framework/online/ResManager.h"

namespace gameclient {

// Only "rewarded" may be absent. texturePath can use ID because ID is declared, and so
// initialised, before it.
TarnAdInfo::TarnAdInfo(const kitbase::json::JObject& j)
    : ID(j["id"].AsInt()),
      ADType(static_cast<TarnAdType>(j["type"].AsInt())),
      ADUrl(j["url"].AsString()),
      ImageUrl(j["img"].AsString()),
      IsRewarded(j["rewarded"].OptBool(false)),
      texturePath((engine::DataFolder::Path() / "ADImages" / std::to_string(ID)).string()) {}

// Writes the same keys the constructor reads, so a record can be rebuilt from it; textures are
// left out.
kitbase::json::JObject TarnAdInfo::ToJson() const {
    return {{"id", ID},
            {"type", static_cast<int>(ADType)},
            {"url", ADUrl},
            {"img", ImageUrl},
            {"rewarded", IsRewarded}};
}

namespace {

// The cache folder of the ad's pictures: one per ad, each picture under its address's hash.
std::string PictureDir(const std::string& texturePath) {
    return texturePath + "/";
}

}  // namespace

void TarnAdInfo::LoadADTextureAysnc(std::function<void()> onDone) {
    if (ADTexture || ImageUrl.empty()) {
        if (onDone) onDone();
        return;
    }
    std::weak_ptr<bool> alive = alive_;
    kitbase::ResManager::GetOrCreate().LoadAssetAsync(
        PictureDir(texturePath), ImageUrl,
        [this, alive, onDone](engine::HttpRequest::Ptr request) {
            // With the ad gone, neither SetPic nor onDone runs.
            if (alive.expired()) return;
            SetPic(request);
            if (onDone) onDone();
        },
        kMaxPictureBytes);
}

void TarnAdInfo::LoadADTexture() {
    if (ADTexture || ImageUrl.empty()) return;
    SetPic(kitbase::ResManager::GetOrCreate().LoadAsset(PictureDir(texturePath), ImageUrl,
                                                        kMaxPictureBytes));
}

void TarnAdInfo::SetPic(const engine::HttpRequest::Ptr& request) {
    // A null request is accepted and reported like a failed download.
    std::string error = !request ? "no request" : request->Error();
    std::shared_ptr<engine::Texture> picture;
    if (error.empty()) {
        picture = engine::Texture::FromPng(request->Bytes(), "house-ad picture");
        if (!picture) error = "the download is no picture";
    }
    if (!picture) {
        engine::Log::Error("Download Texture Fail! Error:" + error);
        return;
    }
    ADTexture = std::move(picture);
    // Needs ADTexture to be set already, since MergeQRCode does nothing without it.
    MergeQRCode();
    // Reached only after decoding succeeded, so bytes that are no picture are not handed to the
    // cache.
    kitbase::ResManager::GetOrCreate().SaveAsset(PictureDir(texturePath), ImageUrl, request);
}

void TarnAdInfo::MergeQRCode() {
    if (ADUrl.empty() || !ADTexture) return;
    QRCodeTexture = engine::QrCode::MakeTexture(ADUrl);
}

void TarnAdInfo::GetReward(std::function<void(bool)> onDone) {
    if (IsRewarded || claiming_) {
        if (onDone) onDone(false);
        return;
    }
    // Must be set before the request: without an ad address RequestAPI answers before it returns,
    // and setting the flag afterwards would block every later claim.
    claiming_ = true;
    Client* client = Client::Ins();
    const std::string appId = client && client->Config ? client->Config->TarnAppID : std::string();
    const std::string udid =
        client && client->Native ? client->Native->GetDeviceID() : std::string();
    // The ad may be replaced while the claim travels: the answer goes to the record it was for.
    std::weak_ptr<bool> alive = alive_;
    TarnAds::RequestAPI(
        {{"app_id", appId}, {"udid", udid}, {"adv_id", std::to_string(ID)}},
        TarnAds::BASE_URL() + "/api/Adv/get_adv_reward",
        [this, alive, onDone](bool ok, const std::optional<kitbase::json::JToken>& data,
                              const std::string& error) {
            bool granted = false;
            // Any answer, granted or refused, ends the claim.
            if (!alive.expired()) claiming_ = false;
            if (ok) {
                try {
                    // RequestAPI passes ok only together with data, so the optional holds a value
                    // here. A malformed answer throws and leaves granted false.
                    granted = data->AsObject()["reward"].AsBool();
                } catch (const std::exception& e) {
                    engine::Log::Error(std::string("[HouseAds] bad reward answer: ") + e.what());
                }
                if (!alive.expired()) IsRewarded = true;
            } else {
                engine::Log::Warning("[HouseAds] reward refused: " + error);
                HouseAdScreens::ShowTip(error);
            }
            // Called even when the ad is gone, so the handler must not count on the ad still
            // existing.
            if (onDone) onDone(granted);
        });
}

}  // namespace gameclient
