#pragma once
// HttpManager: a small queue of web requests (GET and form POST) walked once per frame, with an
// optional time-out, a response callback and a progress callback. It lives on the node
// "HttpManager(Auto)", made on first use and kept across scene loads. Main thread only.
//
// Each frame, with T = real time since start-up read once, the list is walked in queue order:
//   finished          taken off the list, then onDone(error or none, www)
//   timed out         (TimeOut > 0 and T - AddTime >= TimeOut) taken off the list, then
//                     onDone("TimeOut", www); its transfer is cancelled afterwards
//   otherwise         stays
// and then onProgress(progress) for that request, so a finished or timed-out request reports
// its progress once more after its response. The finished test comes first. A request queued
// from a callback is appended and seen in the same pass. A callback that throws is logged and
// the walk goes on. Error texts: README.md.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/net/HttpRequest.h"
#include "framework/online/http/HttpRequest.h"

namespace kitbase::http {

class HttpManager : public engine::Behaviour {
  public:
    static constexpr std::string_view TIMEOUT_ERROR = "TimeOut";
    static constexpr float DEFAUT_TIMEOUT = 20.0f;

    // The running instance, made with its node when there is none.
    static HttpManager* Ins();

    // Each queues a new request and starts its transfer at once; a time-out of 0 or less
    // means none. The Simple forms use DEFAUT_TIMEOUT. `options` adds the transfer's own limits
    // (body size, stall time); its timeoutSeconds is not used.
    static void Get(std::string url, OnHttpResponse onResponse, OnProgress onProgress,
                    float timeOut, engine::HttpOptions options = {});
    static void SimpleGet(std::string url, OnHttpResponse onResponse, OnProgress onProgress);
    static void Post(std::string url, const engine::HttpFields& form, OnHttpResponse onResponse,
                     OnProgress onProgress, float timeOut, engine::HttpOptions options = {});
    static void SimplePost(std::string url, const engine::HttpFields& form,
                           OnHttpResponse onResponse, OnProgress onProgress);

    int PendingCount() const { return static_cast<int>(_reqests.size()); }

  protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

  private:
    void Queue(engine::HttpRequest::Ptr www, OnHttpResponse onDone, OnProgress onProgress,
               float timeOut);

    std::vector<std::shared_ptr<HttpRequest>> _reqests;
};

}  // namespace kitbase::http
