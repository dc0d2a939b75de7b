#pragma once
// TarnAdInfo: one house ad (a picture of another of the maker's apps and the address its QR code
// carries) and the claim of its reward, which the maker's server confirms at most once.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/net/HttpRequest.h"
#include "engine/render/Texture.h"
#include "json/JObject.h"

namespace gameclient {

enum class TarnAdType : int32_t { Install = 1, View = 2 };

class TarnAdInfo {
  public:
    // Throws the JSON library's errors when "id", "type", "url" or "img" is missing or of
    // the wrong kind.
    explicit TarnAdInfo(const kitbase::json::JObject& j);
    virtual ~TarnAdInfo() = default;

    int32_t ID = 0;
    TarnAdType ADType = TarnAdType::Install;
    std::string ADUrl;
    std::string ImageUrl;
    bool IsRewarded = false;
    std::string texturePath;  // "<data folder>/ADImages/<ID>": the folder of its cached picture
    std::shared_ptr<engine::Texture> ADTexture;      // none until loaded
    std::shared_ptr<engine::Texture> QRCodeTexture;  // of ADUrl, made with the picture

    // The largest picture taken, downloaded or cached; a larger one fails like a failed download.
    static constexpr uint64_t kMaxPictureBytes = 4ull * 1024 * 1024;

    virtual kitbase::json::JObject ToJson() const;

    // Loads the picture (the cached file, else ImageUrl) and calls onDone once it is there or
    // has failed; at once when it is loaded already or there is no address.
    void LoadADTextureAysnc(std::function<void()> onDone);
    void LoadADTexture();  // the same, waiting for the picture
    // Takes a finished picture request: a failed download or bytes that are no picture are
    // logged and leave the picture none; else the picture, its QR code and the cache file.
    void SetPic(const engine::HttpRequest::Ptr& request);
    void MergeQRCode();  // QRCodeTexture of ADUrl once the picture is there

    // Claims the reward; onDone(true) only when the server grants it. A second claim of an ad
    // already rewarded, or while a claim travels, sends nothing and answers false; a refused claim
    // shows its reason as a tip.
    void GetReward(std::function<void(bool)> onDone);

  private:
    bool claiming_ = false;  // a claim travels: no second one
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace gameclient
