#pragma once
// Where the game-service platform lives and how long its requests may take. The client layer
// fills it at start-up (VangoCenter::SetSettings) before the analytics module starts the
// platform client. Unset, the client stays off the network: no request is sent (logged once)
// and the addresses it builds are empty.

#include <functional>
#include <string>

namespace kitbase::vango {

struct VangoSettings {
    // The platform API base address, e.g. "https://api.example.com/" (a missing final "/" is
    // added). Requests go to apiBase + "api/" + action path; the update check is
    // apiBase + "api/update/check". Prefer https.
    std::string apiBase;
    // The platform host whose "feedback" page FeedBackURL() builds, e.g. "https://example.com/".
    std::string feedbackHost;
    // Real seconds a platform request may take; then it fails with the network error "TimeOut".
    float requestTimeout = 20.0f;
    // Whether the device has a network connection (uploads wait while it has none). Unset: the
    // desktop answer, always true.
    std::function<bool()> networkReachable;
};

}  // namespace kitbase::vango
