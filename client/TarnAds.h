#pragma once
// TarnAds: fetches the house ad of TV mode from the maker's open API (BASE_URL, a setting) and
// says whether the configured hide window allows ads now.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "client/AdShowTime.h"
#include "client/TarnAdInfo.h"
#include "engine/net/HttpRequest.h"
#include "json/JToken.h"

namespace gameclient {

class TarnAds {
  public:
    using OnAd =
        std::function<void(bool ok, std::shared_ptr<TarnAdInfo> info, const std::string& error)>;
    using OnApi = std::function<void(bool ok, const std::optional<kitbase::json::JToken>& data,
                                     const std::string& error)>;

    // The open API's origin: https, or http on the loopback address for tests; anything else
    // is refused (logged) and house ads stay off.
    static bool SetBaseUrl(const std::string& url);
    static const std::string& BASE_URL();

    void Init() { GetAd(nullptr); }
    void GetAd(OnAd onDone);
    // Posts the form and answers onDone exactly once: (true, "data") for code 1, else
    // (false, none, the reason). A throwing onDone is logged, never called again.
    static void RequestAPI(const engine::HttpFields& form, const std::string& address,
                           OnApi onDone);

    bool IsShow();

    std::shared_ptr<TarnAdInfo> AdInfo;
    std::optional<AdShowTime> ShowTime;

  private:
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace gameclient
