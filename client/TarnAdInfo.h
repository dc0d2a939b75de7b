#pragma once
// TarnAdInfo: one house ad (a picture of another of the maker's apps and the address its QR code
// carries) and the claim of its reward, which the maker's server confirms at most once.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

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
    std::string texturePath;  // "<data folder>/ADImages/<ID>"

    virtual kitbase::json::JObject ToJson() const;

    // Claims the reward; onDone(true) only when the server grants it. A second claim of an ad
    // already rewarded sends nothing and answers false.
    void GetReward(std::function<void(bool)> onDone);

  private:
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace gameclient
