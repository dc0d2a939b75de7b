#pragma once
// The platform's one HTTP operation: POST of the raw-DEFLATE compressed UTF-8 text of
// {"P": params} to <apiBase>api/<action path>, answered by {"E": error} or {"P": result}.
// Calls finish on the main thread when VangoCenter's frame polls them, in the order sent.
//
// callback(netErr, err, result):
//   transport failure        (curl's text, "HTTP <status>" for 400 or more, "TimeOut" after the
//                            time-out, "no platform address" when apiBase is unset), none, none
//   body not a JSON object   none, "Response format error!", none
//   {"E": text}              none, text, none
//   otherwise                none, none, the "P" member (a none token when missing)

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/net/HttpRequest.h"
#include "json/JObject.h"
#include "framework/online/vango/VangoSettings.h"

namespace kitbase::vango {

using ApiCallback =
    std::function<void(const std::optional<std::string>& netErr,
                       const std::optional<std::string>& err, const json::JToken& result)>;

class VangoApi {
  public:
    static constexpr std::string_view kTimeoutError = "TimeOut";
    static constexpr std::string_view kNoAddressError = "no platform address";
    static constexpr std::string_view kFormatError = "Response format error!";
    static constexpr float kDefaultTimeout = 20.0f;  // when the setting is 0 or less

    // "Report.Upload" -> base + "api/report/upload"; empty when base is.
    static std::string ActionUrl(std::string_view base, std::string_view action);
    // The base address ending with "/", or empty.
    static std::string WithSlash(std::string_view base);

    // False, logged once, while no platform address is set.
    bool CheckAddress(const VangoSettings& settings);
    // Starts the call (an unset address fails on the next poll, logged once). callback may be
    // empty.
    void Send(const VangoSettings& settings, std::string_view action, const json::JObject& params,
              ApiCallback callback);
    // Answers every call that finished or ran out of time; a callback that throws is logged.
    void Poll();
    // Cancels every call without answering it.
    void Clear();
    int Count() const { return static_cast<int>(calls_.size()); }

  private:
    struct Call {
        std::string action;
        engine::HttpRequest::Ptr www;  // null when it never started
        std::optional<std::string> failure;
        ApiCallback callback;
        double startTime = 0;
        double timeout = 0;
    };
    static void Answer(const Call& call);

    std::vector<std::shared_ptr<Call>> calls_;
    bool noAddressLogged_ = false;
};

}  // namespace kitbase::vango
