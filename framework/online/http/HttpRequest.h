#pragma once
// One queued web request of the HttpManager: the engine's transfer plus the caller's callbacks
// and its time-out bookkeeping. Main thread only.

#include <functional>
#include <optional>
#include <string>

#include "engine/net/HttpRequest.h"

namespace kitbase::http {

// error: none on success, else the failure text (see README.md); www: the finished transfer.
using OnHttpResponse =
    std::function<void(const std::optional<std::string>& error, const engine::HttpRequest& www)>;
using OnProgress = std::function<void(float progress)>;  // 0..1

class HttpRequest {
  public:
    engine::HttpRequest::Ptr www;
    OnHttpResponse onDone;  // may be empty
    OnProgress onProgress;  // may be empty
    double AddTime = 0;     // real seconds since start-up when queued
    float TimeOut = 0;      // seconds; 0 or less: none

    void CallOnDone(const std::optional<std::string>& error) const;
    void CallOnProgress() const;
};

}  // namespace kitbase::http
