#include "client/TarnAdInfo.h"

#include <exception>

#include "client/Client.h"
#include "client/ClientConfig.h"
#include "client/NativeModule.h"
#include "client/TarnAds.h"
#include "engine/core/Log.h"
#include "engine/storage/DataFolder.h"

namespace gameclient {

TarnAdInfo::TarnAdInfo(const kitbase::json::JObject& j)
    : ID(j["id"].AsInt()),
      ADType(static_cast<TarnAdType>(j["type"].AsInt())),
      ADUrl(j["url"].AsString()),
      ImageUrl(j["img"].AsString()),
      IsRewarded(j["rewarded"].OptBool(false)),
      texturePath((engine::DataFolder::Path() / "ADImages" / std::to_string(ID)).string()) {}

kitbase::json::JObject TarnAdInfo::ToJson() const {
    return {{"id", ID},
            {"type", static_cast<int>(ADType)},
            {"url", ADUrl},
            {"img", ImageUrl},
            {"rewarded", IsRewarded}};
}

void TarnAdInfo::GetReward(std::function<void(bool)> onDone) {
    if (IsRewarded) {
        if (onDone) onDone(false);
        return;
    }
    Client* client = Client::Ins();
    const std::string appId = client && client->Config ? client->Config->TarnAppID : std::string();
    const std::string udid = client && client->Native ? client->Native->GetDeviceID() : std::string();
    // The ad may be replaced while the claim travels: the answer goes to the record it was for.
    std::weak_ptr<bool> alive = alive_;
    TarnAds::RequestAPI(
        {{"app_id", appId}, {"udid", udid}, {"adv_id", std::to_string(ID)}},
        TarnAds::BASE_URL() + "/api/Adv/get_adv_reward",
        [this, alive, onDone](bool ok, const std::optional<kitbase::json::JToken>& data,
                              const std::string& error) {
            bool granted = false;
            if (ok) {
                try {
                    granted = data->AsObject()["reward"].AsBool();
                } catch (const std::exception& e) {
                    engine::Log::Error(std::string("[HouseAds] bad reward answer: ") + e.what());
                }
                if (!alive.expired()) IsRewarded = true;
            } else {
                engine::Log::Warning("[HouseAds] reward refused: " + error);
            }
            if (onDone) onDone(granted);
        });
}

}  // namespace gameclient
