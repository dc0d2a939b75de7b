/*
 * Fetches house ads from the configured address and decides whether they may be shown now. GetAd
 * sends its form through RequestAPI, which reduces transport errors, unreadable replies and
 * refusals to one failure answer with a reason, and then turns the data into a TarnAdInfo. The
 * base address is shared by all loaders and has to be set first; while it is empty, requests fail
 * at once.
 */
#include "client/TarnAds.h"

#include <exception>

#include "client/Client.h"
#include "client/ClientConfig.h"
#include "client/NativeModule.h"
#include "engine/core/Log.h"
#include "framework/online/http/HttpManager.h"
#include "json/JObject.h"

namespace gameclient {

namespace {

std::string& BaseUrl() {
    static std::string url;
    return url;
}

bool Loopback(const std::string& url) {
    for (const char* host :
         {"http://127.0.0.1:", "http://127.0.0.1/", "http://localhost:", "http://localhost/"})
        if (url.starts_with(host)) return true;
    return false;
}

}  // namespace

bool TarnAds::SetBaseUrl(const std::string& url) {
    std::string base = url;
    while (base.ends_with('/')) base.pop_back();
    // An empty address is accepted and simply leaves house ads off. The slash is added because the
    // loopback prefixes end in ':' or '/'.
    if (!base.empty() && !base.starts_with("https://") && !Loopback(base + "/")) {
        engine::Log::Error("[HouseAds] the ad address must be https: house ads are off");
        // A rejected address also removes the one set before, so requests do not go on to the old
        // server.
        BaseUrl().clear();
        return false;
    }
    BaseUrl() = base;
    return true;
}

const std::string& TarnAds::BASE_URL() {
    return BaseUrl();
}

// Calls onDone once for each request, either at once when no address is set or when the reply
// arrives.
void TarnAds::RequestAPI(const engine::HttpFields& form, const std::string& address, OnApi onDone) {
    const auto answer = [onDone](bool ok, const std::optional<kitbase::json::JToken>& data,
                                 const std::string& error) {
        if (!onDone) return;
        // Stops a handler's exception here, so it does not pass into the HTTP code that runs the
        // completion.
        try {
            onDone(ok, data, error);
        } catch (const std::exception& e) {
            engine::Log::Error(std::string("[HouseAds] the answer's handler failed: ") + e.what());
        }
    };
    if (BASE_URL().empty()) {
        answer(false, std::nullopt, "no house-ad address is set");
        return;
    }
    kitbase::http::HttpManager::SimplePost(
        address, form,
        [answer](const std::optional<std::string>& error, const engine::HttpRequest& www) {
            if (error) {
                engine::Log::Error("[HouseAds] " + *error);
                answer(false, std::nullopt, *error);
                return;
            }
            std::optional<kitbase::json::JToken> data;
            std::string failure;
            std::optional<kitbase::json::JObject> reply;
            try {
                reply = kitbase::json::JObject::Parse(www.Text());
            } catch (const std::exception&) {
                // not JSON: answered as an empty reply below
            }
            try {
                if (!reply) {
                    failure = "返回值为空";
                } else if ((*reply)["code"].AsInt() == 1) {
                    data = (*reply)["data"];
                } else {
                    failure = (*reply)["msg"].AsString();
                }
            } catch (const std::exception& e) {
                engine::Log::Error(std::string("[HouseAds] ") + e.what());
                failure = e.what();
            }
            // Success depends on data having been set, which lets GetAd and GetReward dereference
            // it after checking ok alone.
            if (data)
                answer(true, data, {});
            else
                answer(false, std::nullopt, failure);
        },
        nullptr);
}

void TarnAds::GetAd(OnAd onDone) {
    Client* client = Client::Ins();
    const std::string appId = client && client->Config ? client->Config->TarnAppID : std::string();
    const std::string udid =
        client && client->Native ? client->Native->GetDeviceID() : std::string();
    // The loader may be gone (a restarted client) when the answer comes.
    std::weak_ptr<bool> alive = alive_;
    RequestAPI({{"app_id", appId}, {"udid", udid}}, BASE_URL() + "/api/Adv/get_adv",
               [this, alive, onDone](bool ok, const std::optional<kitbase::json::JToken>& data,
                                     const std::string& error) {
                   std::shared_ptr<TarnAdInfo> info;
                   std::string why = error;
                   if (ok) {
                       try {
                           // The constructor throws on a missing or mistyped field; info then
                           // stays null and the error's text becomes the reason.
                           info = std::make_shared<TarnAdInfo>(data->AsObject());
                       } catch (const std::exception& e) {
                           engine::Log::Error(std::string("[HouseAds] bad ad record: ") + e.what());
                           why = e.what();
                       }
                   }
                   // A failed answer keeps the previous ad in place.
                   if (info && !alive.expired()) AdInfo = info;
                   // Runs even when the loader is gone, and hands over the ad itself, so the
                   // caller need not read AdInfo.
                   if (onDone) onDone(info != nullptr, info, info ? std::string() : why);
               });
}

bool TarnAds::IsShow() {
    Client* client = Client::Ins();
    // The conditional yields a temporary optional, which the const reference keeps alive until the
    // function returns.
    const auto& config = client && client->Config ? client->Config->AdHideTime : std::nullopt;
    if (!config) return true;
    // Worked out again on each call, so a changed configuration counts at once. Without a
    // configured time, or with one From gives nothing for, ads are shown.
    ShowTime = AdShowTime::From(*config);
    return !ShowTime || ShowTime->IsShow();
}

}  // namespace gameclient
